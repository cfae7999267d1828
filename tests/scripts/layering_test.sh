#!/usr/bin/env bash
# The layers include only downwards: engine knows no game and no platform, game no platform, and
# inside game each folder only the folders below it (scene, the builder, may use them all).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

# folder: the include prefixes it may use besides the standard library and the system's headers
declare -A allowed=(
  [engine]="engine/"
  [platform]="engine/ platform/"
  [game/common]="engine/ game/common/"
  [game/kit]="engine/ game/common/ game/kit/"
  [game/services]="engine/ game/common/ game/services/"
  [game/flow]="engine/ game/common/ game/services/ game/flow/"
  [game/kidroom]="engine/ game/common/ game/services/ game/flow/ game/kit/ game/kidroom/"
  [game/rewards]="engine/ game/common/ game/services/ game/flow/ game/kit/ game/kidroom/ game/rewards/"
  [game/bot]="engine/ game/common/ game/flow/ game/kidroom/ game/rewards/ game/bot/"
  [game/minigames]="engine/ game/common/ game/services/ game/flow/ game/bot/ game/kit/ game/rewards/ game/minigames/"
  [game/scene]="engine/ game/"
)

status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    ok=0
    for prefix in ${allowed[$folder]}; do
      [[ $target == "$prefix"* ]] && ok=1
    done
    if ((!ok)); then
      echo "$file:$line: $folder may not include $target"
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "' "$folder" || true)
done
# Every game folder has its rule.
for folder in game/*/; do
  folder=${folder%/}
  [[ -n ${allowed[$folder]+set} ]] || { echo "$folder has no layering rule"; status=1; }
done
((status == 0)) && echo "layering ok"
exit $status
