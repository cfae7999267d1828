/*
 * Turns the authored networks into playable scenery, one group of objects per network, all under a
 * single set that carries the manager. For each network the splines are laid first and kept by
 * index; junctions, obstacles, passengers, key and train are then hung on them, and the ground
 * with its scenery comes last because it must avoid the drawn lines. Travel is encoded as spline
 * follow-ups: start line to first approach, approach to the lines leaving its node, line to the
 * next approach. The manager's lists grow in the order of the network table, and each group is
 * left inactive.
 */
#include "game/minigames/traintaxi/TrainTaxiBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/minigames/traintaxi/ArrowMaterial.h"
#include "game/minigames/traintaxi/ModernLineMaterial.h"
#include "game/minigames/traintaxi/TrainTaxiCollider.h"
#include "game/minigames/traintaxi/TrainTaxiConnectionCollider.h"
#include "game/minigames/traintaxi/TrainTaxiJunction.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"
#include "game/minigames/traintaxi/TrainTaxiNetworks.h"
#include "game/minigames/traintaxi/TrainTaxiPerson.h"
#include "game/minigames/traintaxi/TrainTaxiRailLines.h"
#include "game/minigames/traintaxi/TrainTaxiTrain.h"
#include "game/minigames/traintaxi/TrainTaxiTrainMaterial.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyModel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Spline;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Network = TrainTaxiNetworks::Network;
using Shape = Props::Shape;

namespace {

// Designer values of the set, in spline units (metres).
constexpr Vector3 setOrigin{0.0F, 0.0F, -200.0F};
constexpr float railY = 0.06F;
constexpr float keySize = 0.45F;
// Applies to authored points alone; the lengths below are added after scaling and stay as written.
// A planned point (4, 2) lands at (3, 1.5).
constexpr float layoutScale = 0.75F;   // the authored networks, drawn a little tighter round the train
constexpr float approachLength = 1.5F; // straight run into every junction
constexpr float leaveLength = 0.8F;    // straight run out of it, and into the next approach
// Must stay below approachLength, or the sensor would no longer lie on the straight run. With
// these values its centre is 1.05 m into the 1.5 m approach.
constexpr float sensorBack = 0.45F;    // arrival sensor, before the junction's control point
constexpr float sensorSize = 0.3F;
constexpr float arrowOut = 0.8F;
constexpr float spurLength = 1.2F;
// Less than spurLength, so the train meets the obstacle 0.25 m before its spline ends.
constexpr float obstacleAt = 0.95F; // along a blocked line
constexpr float startRun = 4.5F;    // the start line ends at node 0's approach
constexpr float startPos = 4.0F;
// A lower bound for lines at least this long: the count is rounded down and the pieces are
// stretched to fill the line.
constexpr float pieceLength = 0.35F; // of the drawn line
constexpr float besideLine = 0.42F;  // where passengers wait
constexpr float personScale = 1.6F;
constexpr float groundHalfWidth = 9.0F;
constexpr float groundHalfDepth = 14.0F;
// Measured from the start point of each drawn piece, not from the line itself, so it has to stay
// well above the spacing of the pieces.
constexpr float keepClearOfLines = 0.9F;
// Number of spots tried, not of things placed: spots too near a line are dropped without a
// replacement.
constexpr int decorationTries = 140;

const Color rail = Color::hex(0x6E6A73);
const Color sleeper = Color::hex(0x8B5E3C);
const Color window = Color::hex(0xBFE3F2);
const Color wheel = Color::hex(0x3D3B4F);
const Color white = Color::hex(0xF7F4EE);
const Color red = Color::hex(0xE5484D);

Vector2 heading(int direction) {
    return TrainTaxiJunction::heading(direction);
}

// Where an authored point of the plan lies in the set.
Vector2 placed(Vector2 planned) {
    return planned * layoutScale;
}

// The plan is flat: its y becomes the set's z, and height is given separately.
Vector3 ground(Vector2 at, float height = railY) {
    return {at.x, height, at.y};
}

// Samples of splines are world points; the set's pieces are placed in its own space.
Vector3 local(Vector3 world) {
    // Takes off the offset alone, which is enough as long as the set and its scenery groups are
    // neither turned nor scaled.
    return world - setOrigin;
}

// Pieces are modelled with their length along z, so looking along the direction lays them along
// the line.
Vector3 eulerTowards(Vector3 direction) {
    return engine::Quaternion::lookRotation(direction).eulerAngles();
}

// The built pieces of one network that later steps wire together.
struct Built {
    // Both lists of splines run parallel to the network's own tables, so a node or line index from
    // the network can be used here directly.
    std::vector<engine::Ref<Spline>> approaches; // per node, ending at the junction
    std::vector<engine::Ref<Spline>> lines;      // per line of the network
    std::vector<Vector3> drawn;                  // sample points of every line, to keep scenery off
};

// Builds one network in a single run of build(); a second run would append to the same lists
// again. It keeps references to its arguments, so they must outlive it.
class NetworkBuilder {
public:
    NetworkBuilder(Scene& scene, GameObject& set, const Network& network, TrainTaxiManager& manager)
        : scene_(scene), set_(set), network_(network), manager_(manager), root_(&set.transform()) {}

    void build();

private:
    Spline& spline(const char* name, std::vector<Vector2> points);
    void drawLine(const Spline& line);
    void buildSplines();
    void buildJunction(int node);
    void buildArrow(Transform& junction, int direction, engine::Ref<GameObject>& arrow);
    void buildSensor(Transform& junction, int side, TrainTaxiJunction& owner,
                     engine::Ref<GameObject>& sensor);
    void buildPassengers(const Spline& line, int count);
    void buildPerson(Vector3 at);
    void buildObstacle(Vector2 at, Vector2 along);
    void buildKey();
    void buildTrain();
    GameObject& locomotive(Transform& parent, const char* name, bool modern);
    GameObject& wagon(Transform& parent, const char* name, bool modern);
    void paintPart(GameObject& part, int main, int second, bool isWagon);
    void buildGround();
    void decorate(Vector3 at, engine::Random& dice);
    bool clearOfLines(Vector3 at) const;

    Scene& scene_;
    GameObject& set_;
    const Network& network_;
    TrainTaxiManager& manager_;
    // Parent of the network's pieces, so switching this one object off hides the whole network.
    Transform* root_;
    Built built_;
    // Set by buildSplines() and read by buildTrain(), which therefore has to run later.
    engine::Ref<Spline> start_;
};

// Takes points in the set's plane and lifts them to rail height. Drawing is part of creation, so
// approaches and the start line also add their points to built_.drawn and keep scenery away.
Spline& NetworkBuilder::spline(const char* name, std::vector<Vector2> points) {
    std::vector<Vector3> controls;
    controls.reserve(points.size());
    for (const Vector2 p : points) {
        controls.push_back(ground(p));
    }
    GameObject& object = Props::group(scene_, root_, name);
    auto& line = object.addComponent<Spline>(std::move(controls));
    drawLine(line);
    return line;
}

// Both styles of the line, pieces laid along its samples; only the set's style is shown.
void NetworkBuilder::drawLine(const Spline& line) {
    GameObject& owner = line.gameObject();
    auto& styles = owner.addComponent<TrainTaxiRailLines>();
    GameObject& modern = Props::group(scene_, &owner.transform(), "Modern");
    GameObject& classic = Props::group(scene_, &owner.transform(), "Classic");
    styles.modernLines.emplace_back(modern);
    styles.railLines.emplace_back(classic);
    // At least one piece, so a very short line is still drawn and the division below never meets
    // zero. A 1.2 m line gives 3.43, cut to 3 pieces.
    const int pieces = std::max(1, static_cast<int>(line.length() / pieceLength));
    // Spreads the remainder over the pieces so the last one ends exactly at the line's end: 1.2 m
    // over 3 pieces makes 0.4 m each.
    const float step = line.length() / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const Vector3 from = local(line.sampleAt(step * static_cast<float>(i)).position);
        const Vector3 to = local(line.sampleAt(step * static_cast<float>(i + 1)).position);
        built_.drawn.push_back(from);
        const Vector3 euler = eulerTowards(to - from);
        const Vector3 middle = (from + to) * 0.5F;
        // Pieces are straight while the line may bend; the extra 0.03 m makes neighbours overlap
        // and closes the gaps between them.
        const float length = Vector3::distance(from, to) + 0.03F;
        // Sinking the band 0.04 below rail height puts its centre at 0.02 on a flat line, so with
        // its 0.04 thickness it rests on the ground at height 0.
        GameObject& band =
            Props::shape(scene_, &modern.transform(), "Band", Shape::Box, middle - Vector3{0, 0.04F, 0},
                         {0.46F, 0.04F, length}, network_.look.lineDark, euler);
        band.addComponent<ModernLineMaterial>().rend = *band.getComponent<engine::MeshRenderer>();
        // One sleeper per piece, so the piece length also sets the sleeper spacing, while the
        // rails run the full piece and join up. The rails' top lies at the spline's height: -0.02
        // plus half of 0.04.
        GameObject& ties = Props::group(scene_, &classic.transform(), "Track", middle, euler);
        Props::box(scene_, &ties.transform(), "Sleeper", {0, -0.05F, 0}, {0.42F, 0.03F, 0.1F}, sleeper);
        for (const float x : {-0.12F, 0.12F}) {
            Props::box(scene_, &ties.transform(), "Rail", {x, -0.02F, 0}, {0.04F, 0.04F, length}, rail);
        }
    }
}

// Approaches come first because a line may lead to any node, also to one later in the table, and
// needs that node's approach as its follow-up.
void NetworkBuilder::buildSplines() {
    const auto& nodes = network_.nodes;
    for (const auto& node : nodes) {
        const Vector2 h = heading(node.arrival);
        const Vector2 at = placed(node.at);
        // Runs straight along the arrival heading and ends on the node. With h = (0, 1) and the
        // node placed at (0, 3), the points are (0, 1.5), (0, 2.25) and (0, 3).
        built_.approaches.emplace_back(
            spline("Approach", {at - h * approachLength, at - h * (approachLength * 0.5F), at}));
    }
    for (const auto& line : network_.lines) {
        const Vector2 at = placed(nodes[static_cast<std::size_t>(line.from)].at);
        const Vector2 d = heading(line.direction);
        // The second point holds the line to its own direction just after the junction, so it
        // leaves the way the player swiped before it bends.
        std::vector<Vector2> points{at, at + d * leaveLength};
        if (line.to == TrainTaxiNetworks::blocked) {
            // A dead end: the spur gets no follow-up below, so no other spline continues it.
            points.push_back(at + d * spurLength);
        } else {
            const auto& to = nodes[static_cast<std::size_t>(line.to)];
            // The start of the target's approach, computed as in the loop above. The two must
            // agree, or the train would jump when it changes splines.
            const Vector2 entry = placed(to.at) - heading(to.arrival) * approachLength;
            for (const Vector2 via : line.via) {
                points.push_back(placed(via));
            }
            // One more point straight behind the entry turns the line into the arrival heading
            // before it meets the approach.
            points.push_back(entry - heading(to.arrival) * leaveLength);
            points.push_back(entry);
        }
        Spline& built = spline("Line", points);
        if (line.to != TrainTaxiNetworks::blocked) {
            built.junction().addFollowUp(*built_.approaches[static_cast<std::size_t>(line.to)]);
        }
        // Blocked lines are stored too; leaving them out would shift the indices that
        // buildJunction() and build() rely on.
        built_.lines.emplace_back(built);
    }
    // Node 0 is where each run begins, so a network needs at least one node. The start line is
    // laid straight behind that node's approach and ends where the approach starts.
    const Vector2 h = heading(nodes[0].arrival);
    const Vector2 entry = placed(nodes[0].at) - h * approachLength;
    start_ = spline("StartLine", {entry - h * startRun, entry - h * (startRun * 0.5F), entry});
    start_->junction().addFollowUp(*built_.approaches[0]);
}

// The position is relative to the junction: 0.8 m out in the given direction and 0.3 m up. The
// finished arrow is handed back through the reference and starts hidden.
void NetworkBuilder::buildArrow(Transform& junction, int direction, engine::Ref<GameObject>& arrow) {
    const Vector2 d = heading(direction);
    GameObject& object =
        Props::group(scene_, &junction, "Arrow", Vector3{d.x, 0.0F, d.y} * arrowOut + Vector3{0, 0.3F, 0},
                     eulerTowards({d.x, 0.0F, d.y}));
    const Color colour = network_.look.arrow;
    GameObject& shaft =
        Props::box(scene_, &object.transform(), "Shaft", {0, 0, -0.16F}, {0.2F, 0.08F, 0.4F}, colour);
    GameObject& head = Props::shape(scene_, &object.transform(), "Head", Shape::Cone, {0, 0, 0.12F},
                                    {0.46F, 0.26F, 0.08F}, colour, {90.0F, 0, 0});
    for (GameObject* part : {&shaft, &head}) {
        part->addComponent<ArrowMaterial>().rend = *part->getComponent<engine::MeshRenderer>();
    }
    object.setActive(false);
    arrow = object;
}

// The factor scales the height as well, so the centre sits at 0.2 * 0.45 = 0.09 and the box spans
// -0.11 to 0.29. That still overlaps the locomotive's bumper, which starts 0.05 above the
// locomotive's origin.
void NetworkBuilder::buildSensor(Transform& junction, int side, TrainTaxiJunction& owner,
                                 engine::Ref<GameObject>& sensor) {
    const Vector2 d = heading(side);
    GameObject& object =
        Props::group(scene_, &junction, "ArrivalSensor", Vector3{d.x, 0.2F, d.y} * sensorBack);
    SceneKit::boxCollider(object, {0, 0, 0}, {sensorSize, 0.4F, sensorSize}, true);
    object.addComponent<TrainTaxiConnectionCollider>().trainTaxiConnection = owner;
    sensor = object;
}

// Connects a node's approach with the lines that leave it, using the splines by index, so
// buildSplines() must have run. The junction object stands at ground height, and arrows and
// sensors are placed relative to it.
void NetworkBuilder::buildJunction(int node) {
    const auto& spec = network_.nodes[static_cast<std::size_t>(node)];
    GameObject& object = Props::group(scene_, root_, "Junction", ground(placed(spec.at), 0.0F));
    auto& junction = object.addComponent<TrainTaxiJunction>();
    junction.number = node;
    // The sensor sits on the side the train comes from.
    const int side = (spec.arrival + 2) % TrainTaxiJunction::directionCount;
    junction.left = side == TrainTaxiJunction::Left;
    junction.up = side == TrainTaxiJunction::Up;
    junction.right = side == TrainTaxiJunction::Right;
    junction.down = side == TrainTaxiJunction::Down;
    junction.junctionSegment = built_.approaches[static_cast<std::size_t>(node)];
    // Indexed by a line's direction below, so the order here must match the numeric values of the
    // directions.
    const std::array<engine::Ref<Spline>*, TrainTaxiJunction::directionCount> segments{
        &junction.segmentLeft, &junction.segmentUp, &junction.segmentRight, &junction.segmentDown};
    for (std::size_t i = 0; i < network_.lines.size(); ++i) {
        const auto& line = network_.lines[i];
        // Each leaving line is recorded twice: in the slot of its direction, and as a possible
        // follow-up of the approach. A slot holds one spline, so a node should have at most one
        // line per direction.
        if (line.from == node) {
            *segments[static_cast<std::size_t>(line.direction)] = built_.lines[i];
            junction.junctionSegment->junction().addFollowUp(*built_.lines[i]);
        }
    }
    // Nothing is chosen until the player swipes: a train that overran the sensor would wait here.
    junction.junctionSegment->junction().select(engine::SplineJunction::none);
    Transform& at = object.transform();
    // All four arrows are made, also for directions in which no line leaves; the matching segment
    // then stays unset.
    buildArrow(at, TrainTaxiJunction::Left, junction.leftArrow);
    buildArrow(at, TrainTaxiJunction::Up, junction.upArrow);
    buildArrow(at, TrainTaxiJunction::Right, junction.rightArrow);
    buildArrow(at, TrainTaxiJunction::Down, junction.downArrow);
    // Sensors stand on all four sides as well, while the flags set above mark the one side the
    // train arrives from.
    buildSensor(at, TrainTaxiJunction::Left, junction, junction.leftCollider);
    buildSensor(at, TrainTaxiJunction::Up, junction, junction.upCollider);
    buildSensor(at, TrainTaxiJunction::Right, junction, junction.rightCollider);
    buildSensor(at, TrainTaxiJunction::Down, junction, junction.downCollider);
    Props::shape(scene_, &at, "Marker", Shape::Cylinder, {0, 0.05F, 0}, {0.34F, 0.01F, 0.34F}, white);
}

// A head of two materials: the top cap is hair, the rest skin.
std::shared_ptr<const engine::Mesh> headMesh() {
    // Built on the first call and shared by all passengers. The sphere's vertices are copied
    // unchanged; its triangles are just sorted into two groups, so the seam follows triangle
    // edges.
    static const std::shared_ptr<const engine::Mesh> head = [] {
        const auto sphere = engine::Meshes::sphere(12, 8);
        engine::Mesh::Data data{sphere->positions(), sphere->normals(), sphere->uvs(), {}, {}};
        std::vector<std::uint32_t> hair;
        const auto& indices = sphere->indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A triangle goes to one group as a whole, by the mean height of its corners. Heights
            // 0.1, 0.2 and 0.3 average 0.2 and make hair; 0.1, 0.2 and 0.2 average 0.167 and stay
            // skin.
            const float y = (data.positions[indices[i]].y + data.positions[indices[i + 1]].y +
                             data.positions[indices[i + 2]].y) /
                            3.0F;
            auto& into = y > 0.18F ? hair : data.indices;
            into.insert(into.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
        // Must be read before the hair is appended, since it marks both the length of the skin
        // range and the start of the hair range.
        const auto skinCount = static_cast<std::uint32_t>(data.indices.size());
        data.indices.insert(data.indices.end(), hair.begin(), hair.end());
        // Range 0 is skin and range 1 is hair; a renderer's material list has to follow this
        // order.
        data.subMeshes = {{0, skinCount}, {skinCount, static_cast<std::uint32_t>(hair.size())}};
        return engine::Mesh::create("PassengerHead", std::move(data));
    }();
    return head;
}

// Makes one material per colour; the callers keep the result, so passengers share materials
// instead of each having their own.
std::vector<std::shared_ptr<engine::Material>> palette(std::initializer_list<unsigned> colours) {
    std::vector<std::shared_ptr<engine::Material>> list;
    for (const unsigned colour : colours) {
        list.push_back(Props::material(Color::hex(colour)));
    }
    return list;
}

void NetworkBuilder::buildPerson(Vector3 at) {
    GameObject& stop = Props::group(scene_, root_, "Passenger", at);
    // TrainTaxiCollider recognises a passenger by this tag and then looks for the TrainTaxiPerson
    // component on the same object, so both belong on the stop and not on the figure.
    stop.setTag("TrainTaxiPerson");
    SceneKit::boxCollider(stop, {0, 0.25F, 0}, {0.3F, 0.5F, 0.3F}, true);
    auto& passenger = stop.addComponent<TrainTaxiPerson>();
    GameObject& person = Props::group(scene_, &stop.transform(), "Person");
    // Scales the figure alone. The collider sits on the parent and keeps its size in metres.
    person.transform().setLocalScale(Vector3::one() * personScale);
    passenger.person = person;
    GameObject& shirt = Props::shape(scene_, &person.transform(), "Shirt", Shape::Capsule, {0, 0.17F, 0},
                                     {0.16F, 0.12F, 0.13F}, white);
    GameObject& head = Props::group(scene_, &person.transform(), "Head", {0, 0.36F, 0});
    head.transform().setLocalScale({0.15F, 0.15F, 0.15F});
    auto& headRenderer = head.addComponent<engine::MeshRenderer>(headMesh(), Props::material(white));
    // One material for each of the head mesh's two ranges, skin and then hair.
    headRenderer.setMaterials({Props::material(white), Props::material(white)});
    passenger.characterShirt = *shirt.getComponent<engine::MeshRenderer>();
    passenger.characterHead = headRenderer;
    // Created with the first passenger and reused for the later ones, across all networks.
    static const auto shirts = palette({0xFF7A7A, 0x5DA9E9, 0x5CC98B, 0xFFC93C, 0x9B8CFF, 0xFFA94D});
    static const auto skins = palette({0xF6D1B4, 0xE2AC85, 0xB87A56, 0x7B4B32});
    static const auto hairs = palette({0x3D2B1F, 0x8B5E3C, 0xE8C46A, 0x1E1B2E, 0xC4563F});
    passenger.shirtColor = shirts;
    passenger.skinColor = skins;
    passenger.hairColor = hairs;
}

// A count of zero builds nothing, and the division inside the loop is then never reached.
void NetworkBuilder::buildPassengers(const Spline& line, int count) {
    for (int i = 0; i < count; ++i) {
        // Spread along the line, clear of its ends where lines meet and cross.
        const float along = (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
        // Maps the even spread onto 0.15 to 0.85 of the line. Two passengers get 0.25 and 0.75,
        // which become 0.325 and 0.675.
        const engine::SplineSample sample = line.sampleAtRelative(0.15F + 0.7F * along);
        // Perpendicular to both up and the line, hence level; normalizing makes the offset below a
        // distance in metres. Even and odd passengers stand on opposite sides.
        const Vector3 side = Vector3::cross(Vector3::up(), sample.tangent).normalized();
        const float offset = i % 2 == 0 ? besideLine : -besideLine;
        const Vector3 at = local(sample.position);
        buildPerson(Vector3{at.x, 0.0F, at.z} + side * offset);
    }
}

// The level's key lies on the way into the first junction, which every run drives.
void NetworkBuilder::buildKey() {
    // Half of the 1.5 m approach puts the key 0.75 m before the node, ahead of the arrival sensor
    // at 0.45 m.
    const Vector3 at = local(built_.approaches.front()->sampleAtRelative(0.5F).position);
    Key& key = KeyModel::build(scene_, root_, {at.x, 0.0F, at.z}, keySize);
    key.gameObject().setTag("Key");
    SceneKit::boxCollider(key.gameObject(), {0, 0.25F, 0}, {0.4F, 0.5F, 0.4F}, true);
    manager_.keys.emplace_back(key.gameObject());
}

// Turned so that its z axis points along the line, which leaves the -z side facing the oncoming
// train. The collider is the same for all decorations; the switch changes the looks alone.
void NetworkBuilder::buildObstacle(Vector2 at, Vector2 along) {
    const Vector3 euler = eulerTowards({along.x, 0.0F, along.y});
    GameObject& obstacle = Props::group(scene_, root_, "Obstacle", ground(at, 0.0F), euler);
    obstacle.setTag("Obstacle");
    SceneKit::boxCollider(obstacle, {0, 0.25F, 0}, {0.5F, 0.5F, 0.3F}, true);
    Transform* o = &obstacle.transform();
    switch (network_.look.decoration) {
    case TrainTaxiNetworks::Decoration::Town:
        for (const float x : {-0.25F, 0.25F}) {
            Props::box(scene_, o, "Leg", {x, 0.14F, 0}, {0.05F, 0.28F, 0.05F}, white);
        }
        Props::box(scene_, o, "Bar", {0, 0.26F, 0}, {0.62F, 0.1F, 0.05F}, red);
        // Slightly larger than the bar in height and depth, so its faces stand proud and do not
        // flicker against the bar's.
        Props::box(scene_, o, "Stripe", {0, 0.26F, 0}, {0.12F, 0.105F, 0.055F}, white);
        break;
    case TrainTaxiNetworks::Decoration::Country:
        Props::shape(scene_, o, "Rock", Shape::Sphere, {0, 0.16F, 0}, {0.5F, 0.34F, 0.4F},
                     Color::hex(0x8A879C));
        Props::shape(scene_, o, "Pebble", Shape::Sphere, {0.22F, 0.08F, 0.08F}, {0.22F, 0.16F, 0.2F},
                     Color::hex(0xA7A3B6));
        break;
    case TrainTaxiNetworks::Decoration::Snow:
        Props::shape(scene_, o, "Base", Shape::Sphere, {0, 0.14F, 0}, {0.3F, 0.28F, 0.3F}, white);
        Props::shape(scene_, o, "Top", Shape::Sphere, {0, 0.36F, 0}, {0.2F, 0.2F, 0.2F}, white);
        Props::shape(scene_, o, "Nose", Shape::Cone, {0, 0.37F, -0.11F}, {0.04F, 0.08F, 0.04F},
                     Color::hex(0xFFA94D), {-90.0F, 0, 0});
        break;
    }
    // Stands at 0.95 + 0.4 = 1.35 m from the node, just past the end of the 1.2 m spur.
    Props::box(scene_, o, "Buffer", {0, 0.08F, 0.4F}, {0.5F, 0.16F, 0.08F}, red);
}

// The part must already have a MeshRenderer, since the pointer is dereferenced unchecked. Callers
// give one of the two colour slots a number and pass none for the other.
void NetworkBuilder::paintPart(GameObject& part, int main, int second, bool isWagon) {
    auto& paint = part.addComponent<TrainTaxiTrainMaterial>();
    paint.rend = *part.getComponent<engine::MeshRenderer>();
    paint.trainMainColorNumber = main;
    paint.trainSecondColorNumber = second;
    paint.wagon = isWagon;
}

constexpr int none = TrainTaxiTrainMaterial::noSlot;

GameObject& NetworkBuilder::locomotive(Transform& parent, const char* name, bool modern) {
    GameObject& model = Props::group(scene_, &parent, name);
    Transform* m = &model.transform();
    const Color base = white;
    if (modern) {
        GameObject& body =
            Props::shape(scene_, m, "Body", Shape::RoundedBox, {0, 0.17F, 0}, {0.3F, 0.22F, 0.46F}, base);
        paintPart(body, 0, none, false);
        // Larger than the body by 0.01 in width and length, so it shows as a band around it.
        GameObject& stripe = Props::box(scene_, m, "Stripe", {0, 0.12F, 0}, {0.31F, 0.05F, 0.47F}, base);
        paintPart(stripe, none, 0, false);
        Props::box(scene_, m, "Windscreen", {0, 0.22F, 0.2F}, {0.26F, 0.08F, 0.08F}, window);
    } else {
        GameObject& boiler = Props::shape(scene_, m, "Boiler", Shape::Cylinder, {0, 0.16F, 0.06F},
                                          {0.22F, 0.15F, 0.22F}, base, {90.0F, 0, 0});
        paintPart(boiler, 0, none, false);
        GameObject& cab = Props::box(scene_, m, "Cab", {0, 0.22F, -0.14F}, {0.28F, 0.26F, 0.18F}, base);
        paintPart(cab, none, 0, false);
        Props::shape(scene_, m, "Chimney", Shape::Cylinder, {0, 0.3F, 0.14F}, {0.07F, 0.07F, 0.07F}, wheel);
    }
    for (const float z : {-0.14F, 0.14F}) {
        Props::shape(scene_, m, "Wheels", Shape::Cylinder, {0, 0.05F, z}, {0.1F, 0.16F, 0.1F}, wheel,
                     {0, 0, 90.0F});
    }
    return model;
}

// One controller shared by all wagons. Its clips address a child by the name "Body", so wagon()
// must keep that name. Both reactions start from any state: "anim" grows the body from 0.6 past
// full size and back, "win" lifts it by 0.25 and sets it down.
std::shared_ptr<const engine::AnimatorController> wagonController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("TrainTaxiWagon");
        built->addState("Idle");
        engine::AnimationClip pop("anim", 0.3F);
        pop.addLocalScale("Body",
                          {{0.0F, {0.6F, 0.6F, 0.6F}}, {0.15F, {1.2F, 1.2F, 1.2F}}, {0.3F, Vector3::one()}});
        built->addState("Anim", std::move(pop));
        engine::AnimationClip hop("win", 0.4F);
        hop.addLocalPosition("Body",
                             {{0.0F, Vector3::zero()}, {0.2F, {0, 0.25F, 0}}, {0.4F, Vector3::zero()}});
        built->addState("Win", std::move(hop));
        built->addAnyStateTransition("Anim").whenTrigger("anim");
        built->addAnyStateTransition("Win").whenTrigger("win");
        return built;
    }();
    return controller;
}

GameObject& NetworkBuilder::wagon(Transform& parent, const char* name, bool modern) {
    GameObject& model = Props::group(scene_, &parent, name);
    // The animation moves this inner group, leaving the model and the carrier that follows the
    // spline untouched.
    GameObject& body = Props::group(scene_, &model.transform(), "Body");
    Transform* b = &body.transform();
    GameObject& shell = Props::shape(scene_, b, "Shell", modern ? Shape::RoundedBox : Shape::Box,
                                     {0, 0.15F, 0}, {0.28F, 0.18F, 0.34F}, white);
    paintPart(shell, 0, none, true);
    GameObject& roof = Props::box(scene_, b, "Roof", {0, 0.26F, 0}, {0.16F, 0.04F, 0.28F}, white);
    paintPart(roof, none, 0, true);
    for (const float z : {-0.08F, 0.08F}) {
        Props::box(scene_, b, "Window", {0, 0.18F, z}, {0.285F, 0.06F, 0.08F}, window);
    }
    model.addComponent<engine::Animator>(wagonController());
    // Wagons start hidden, so a train sets out with its locomotive alone.
    model.setActive(false);
    return model;
}

// Locomotive and wagon carriers are siblings under the network, each with its own follower, so
// every one can bend round a curve by itself.
void NetworkBuilder::buildTrain() {
    GameObject& root = Props::group(scene_, root_, "Train");
    auto& train = root.addComponent<TrainTaxiTrain>();
    train.startSpline = start_;
    train.startPos = startPos;
    const auto follower = [](GameObject& carrier) -> engine::SplineFollower& {
        auto& f = carrier.addComponent<engine::SplineFollower>();
        f.setFaceAlongPath(true);
        return f;
    };
    GameObject& engineCar = Props::group(scene_, root_, "Locomotive");
    SceneKit::kinematicBody(engineCar, 1.0F);
    // The locomotive has to be added first: entry 0 is the locomotive, and entry i + 1 carries
    // wagon i of the two wagon lists.
    train.splineControllers.emplace_back(follower(engineCar));
    Transform& e = engineCar.transform();
    GameObject& pickUp = Props::group(scene_, &e, "PickUpBody", {0, 0.2F, 0});
    // Wide enough to reach people beside the line: it extends 0.55 m to each side, and passengers
    // stand at 0.42 m.
    SceneKit::boxCollider(pickUp, {0, 0, 0}, {1.1F, 0.4F, 0.5F}, false);
    pickUp.addComponent<TrainTaxiCollider>().trainTaxi = train;
    GameObject& bumper = Props::group(scene_, &e, "ObstacleBody", {0, 0.2F, 0.22F});
    // The junction sensors respond to this tag, so the narrow front body reports arrivals and the
    // wide pick-up body does not.
    bumper.setTag("TrainTaxi");
    SceneKit::boxCollider(bumper, {0, 0, 0}, {0.2F, 0.3F, 0.12F}, false);
    auto& sensing = bumper.addComponent<TrainTaxiCollider>();
    sensing.trainTaxi = train;
    sensing.colliderHit = true;
    train.modernTrain = locomotive(e, "ModernLocomotive", true);
    train.normalTrain = locomotive(e, "ClassicLocomotive", false);
    train.currentTrain = Props::group(scene_, &e, "Doors", {0, 0.2F, 0});
    // Each carrier holds a modern and a classic model at the same index of their lists, so the
    // style can be chosen without touching the followers.
    for (int i = 0; i < TrainTaxiBuilder::wagonCount; ++i) {
        GameObject& carrier = Props::group(scene_, root_, "Wagon");
        train.splineControllers.emplace_back(follower(carrier));
        train.wagons.emplace_back(wagon(carrier.transform(), "ModernWagon", true));
        train.wagonsTrain.emplace_back(wagon(carrier.transform(), "ClassicWagon", false));
    }
}

// Compares squared distances on the ground and ignores height. A spot 0.6 m off in both x and z
// gives 0.72, less than 0.81, and is refused.
bool NetworkBuilder::clearOfLines(Vector3 at) const {
    for (const Vector3 p : built_.drawn) {
        const float dx = p.x - at.x;
        const float dz = p.z - at.z;
        if (dx * dx + dz * dz < keepClearOfLines * keepClearOfLines) {
            return false;
        }
    }
    return true;
}

void NetworkBuilder::decorate(Vector3 at, engine::Random& dice) {
    Transform* t = root_;
    const auto& look = network_.look;
    const float pick = dice.value();
    switch (look.decoration) {
    case TrainTaxiNetworks::Decoration::Town:
        if (pick < 0.45F) {
            Props::house(scene_, t, at, {0.9F, 0.7F, 0.8F}, Color::hex(pick < 0.2F ? 0xF5E6C8 : 0xE7EEF3),
                         Color::hex(pick < 0.3F ? 0xD9644A : 0x5E7FB8));
        } else {
            Props::tree(scene_, t, at, dice.range(0.22F, 0.32F), Color::hex(0x4E9F45));
        }
        break;
    case TrainTaxiNetworks::Decoration::Country:
        if (pick < 0.2F) {
            Props::shape(scene_, t, "HayBale", Shape::Cylinder, at + Vector3{0, 0.12F, 0},
                         {0.26F, 0.12F, 0.26F}, Color::hex(0xE6C15A), {0, 0, 90.0F});
        } else {
            Props::tree(scene_, t, at, dice.range(0.25F, 0.38F),
                        Color::hex(pick < 0.6F ? 0x3F8E4A : 0x6A9E3A));
        }
        break;
    case TrainTaxiNetworks::Decoration::Snow:
        if (pick < 0.15F) {
            Props::house(scene_, t, at, {0.8F, 0.6F, 0.7F}, Color::hex(0xC4563F), white);
        } else {
            const float size = dice.range(0.25F, 0.36F);
            GameObject& pine = Props::tree(scene_, t, at, size, Color::hex(0x2F7F55));
            // Offset and size both grow with the tree, so the cap keeps its place: at size 0.25 it
            // sits 1 m up.
            Props::shape(scene_, &pine.transform(), "Snowcap", Shape::Cone, Vector3{0, 4.0F, 0} * size,
                         Vector3{0.6F, 0.5F, 0.6F} * size, white);
        }
        break;
    }
}

// Needs the complete list of drawn points, so it has to follow buildSplines(). The ground box is 1
// m thick and centred at -0.5, which puts its top at height 0.
void NetworkBuilder::buildGround() {
    const auto& look = network_.look;
    Props::box(scene_, root_, "Ground", {0, -0.5F, 0}, {groundHalfWidth * 2, 1.0F, groundHalfDepth * 2},
               look.ground);
    // The seed depends on the decoration alone, so a network gets the same scenery each time it is
    // built.
    engine::Random dice(static_cast<std::uint64_t>(look.decoration) + 7U);
    for (int i = 0; i < 9; ++i) {
        const Vector3 at{dice.range(-6.0F, 6.0F), -0.49F, dice.range(-10.0F, 10.0F)};
        Props::shape(scene_, root_, "Patch", Shape::Cylinder, at,
                     {dice.range(1.0F, 2.4F), 0.01F, dice.range(0.8F, 2.0F)}, look.groundPatch);
    }
    for (int i = 0; i < decorationTries; ++i) {
        // Braces evaluate their values from left to right, which keeps the order of the throws
        // fixed. Accepted spots use further throws in decorate(), so moving a line can change the
        // scenery placed after it.
        const Vector3 at{dice.range(-groundHalfWidth, groundHalfWidth), 0.0F,
                         dice.range(-groundHalfDepth, groundHalfDepth)};
        if (clearOfLines(at)) {
            decorate(at, dice);
        }
    }
}

void NetworkBuilder::build() {
    buildSplines();
    for (int node = 0; node < static_cast<int>(network_.nodes.size()); ++node) {
        buildJunction(node);
    }
    // A line ends either at an obstacle or at a node, and passengers are placed on the second kind
    // alone; a count given for a blocked line has no effect.
    for (std::size_t i = 0; i < network_.lines.size(); ++i) {
        const auto& line = network_.lines[i];
        if (line.to == TrainTaxiNetworks::blocked) {
            const Vector2 d = heading(line.direction);
            buildObstacle(placed(network_.nodes[static_cast<std::size_t>(line.from)].at) + d * obstacleAt, d);
        } else {
            buildPassengers(*built_.lines[i], line.passengers);
        }
    }
    buildKey();
    buildTrain();
    buildGround();
    const auto& look = network_.look;
    // Each list gets exactly one entry per network, as does the key list in buildKey(), so one
    // index selects everything belonging to a network. A new list must be filled here in the same
    // way.
    manager_.playgroundType.emplace_back(set_);
    manager_.modernLines.push_back(look.modern);
    manager_.arrowMaterial.push_back(Props::material(look.arrow));
    manager_.modernLineDarkMaterial.push_back(Props::material(look.lineDark));
    manager_.trainMainColorMaterial.push_back(Props::material(look.trainMain));
    manager_.trainSecondColorMaterial.push_back(Props::material(look.trainSecond));
    manager_.wagonMainColorMaterial.push_back(Props::material(look.wagonMain));
    manager_.wagonSecondColorMaterial.push_back(Props::material(look.wagonSecond));
}

} // namespace

// The manager is created before the networks because each of them adds to its lists. Nothing here
// switches a network on again, so the caller receives a set with all scenery hidden, plus an empty
// interface group under the given root.
TrainTaxiBuilder::Result TrainTaxiBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = Props::group(scene, nullptr, "TrainTaxiSet", setOrigin);
    TrainTaxiManager& manager = set.addComponent<TrainTaxiManager>();
    for (const Network& network : TrainTaxiNetworks::all()) {
        GameObject& scenery = Props::group(scene, &set.transform(), network.look.name);
        NetworkBuilder(scene, scenery, network, manager).build();
        scenery.setActive(false);
    }
    Result result;
    result.set = set;
    result.interface = Props::group(scene, &interfaceRoot, "TrainTaxiInterface");
    return result;
}

} // namespace game
