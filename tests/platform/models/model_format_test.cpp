/*
 * Assembles small models from text and checks the meshes, anchors, part transforms and error
 * messages that come out. Each test passes a body to Assemble, which wraps it in a fixed file of
 * two materials, the model and a part. Solids are judged by their signed volume, and the dropping
 * of hidden faces by counting triangles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "platform/core/errors.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_assembly.h"

namespace gridwright {
namespace {

// The first line of `body` is line 4 of the file.
Model Assemble(const std::string& body) {
  ModelCatalogue catalogue;
  catalogue.AddFile("test.txt",
                    "material red ff0000 body\n"
                    "material lit 0000ff window glow=1  # A comment.\n"
                    "model thing {\n" +
                        body + "\n}\npart tile {\nfloor red 1,1\n}");
  return AssembleModel(catalogue, "thing");
}

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 1e-3f; }

// Comes out negative for a solid that is inside out, and wrong for one with a hole in its skin.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const auto corner = [&](size_t index) { return mesh.vertices[i + index].position; };
    // This is the signed volume of the tetrahedron between the triangle and the origin. Over a
    // closed skin the parts outside the solid cancel out, so the sum does not depend on where the
    // solid stands.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ModelFormat, SolidsAreClosedAndFaceOutwardsAlsoInAMirror) {
  const std::pair<std::string, float> cases[] = {
      {"box red 1,2,3", 6},
      {"box red 3,1,3 top=0,0", 3},
      {"box red 2,2,2 bevel=1", 8 / 3.0f},
      {"cylinder red 1 3 sides=4", 6},
      {"ring red 2 1 sides=4", 8},
      {"prism red 2 0,0 0,2 1,2 1,1 2,1 2,0", 6},
      {"blob red 1 sides=48 rough=0", 4.19f},
  };
  for (const auto& [shape, volume] : cases) {
    // Only moving parts keep their undersides.
    const Mesh mesh = Assemble("spin a y {\n" + shape + " at=5,1,2 mirror=x\n}").parts[1].mesh;
    // The mirror adds a reflected copy, hence twice the volume; if that copy were inside out, the
    // two would cancel. The four-sided cylinder of radius 1, for example, has a base of area 2 and
    // is 3 high, which gives 6 for one copy.
    EXPECT_NEAR(Volume(mesh), 2 * volume, 0.05f * volume) << shape;
    MeshBuilder builder;
    // A scale of -1 reflects the mesh, so Append must reverse the order of corners to keep the
    // volume positive.
    builder.transform = Placement({1, 2, 3}, {0, 40, 0}, {-1, 1, 1});
    builder.Append(mesh);
    EXPECT_NEAR(Volume(builder.Take()), Volume(mesh), 0.01f) << shape;
  }
}

TEST(ModelFormat, CopiesFollowThePlacementInTheOrderWritten) {
  const Model model = Assemble(R"(use tile
    group at=0,5,0 turn=90 scale=2 {
      anchor pin at=0,0,1 repeat=2:0,0,1 mirror=z
    })");
  // The anchors lie at z 1 and 2, and their mirror images follow at -1 and -2. The group doubles
  // them, turns z into x and lifts them by 5, so 1 ends at (2, 5, 0).
  EXPECT_THAT(model.Anchors("pin"),
              testing::ElementsAre(IsAt(glm::vec3(2, 5, 0)), IsAt(glm::vec3(4, 5, 0)),
                                   IsAt(glm::vec3(-2, 5, 0)), IsAt(glm::vec3(-4, 5, 0))));
  EXPECT_THROW(model.Anchor("other"), FatalError);
}

TEST(ModelFormat, PaintReachesIntoUsedPartsAndChangesWithEachCopy) {
  const Mesh mesh = Assemble("use tile repeat=2:1,0,0 paint=red:lit/red").parts[0].mesh;
  // The tile is red by itself. The first copy swaps red for `lit`, with its colour and slot, and
  // the second keeps red.
  EXPECT_EQ(mesh.vertices.front().colour, glm::vec3(0, 0, 1));
  EXPECT_EQ(mesh.vertices.front().slot, MaterialSlot::Window);
  EXPECT_EQ(mesh.vertices.back().colour, glm::vec3(1, 0, 0));
}

TEST(ModelFormat, AGondolaRidesItsWheelUprightAndOnlyInItsOwnAnimation) {
  const Model model = Assemble(R"(spin ride z period=4 at=0,5,0 {
      spin ride z period=-4 at=2,0,0 {
        use tile
      }
    })");
  const glm::vec4 seat(2, 4, 0, 1);
  // At rest the seat hangs 1 below the inner pivot at (2, 5, 0). A quarter turn takes that pivot
  // to (0, 7, 0), and the opposite inner spin keeps the seat below it, at (0, 6, 0).
  EXPECT_THAT(glm::vec3(model.PartTransform(2, "ride", 1) * seat), IsAt(glm::vec3(0, 6, 0)));
  EXPECT_THAT(glm::vec3(model.PartTransform(2, "other", 1) * seat), IsAt(glm::vec3(seat)));
}

TEST(ModelFormat, FacesBuriedInAStillClosedSolidAreDropped) {
  // A box of four alone keeps ten triangles: all but its underside.
  const std::pair<std::string, int> cases[] = {
      {"box red 1,1,1 at=0,1,0", 10},
      // The inner box's top lies on the outer one's and faces the same way, so it stays.
      {"box red 2,4,2", 12},
      {"box red 1,6,1", 20},
      {"box red 1,1,1 at=0,1,0 sway=.1", 20},
      {"box red 1,1,1 at=0,1,0 mirror=x", 10},
  };
  for (const auto& [inside, triangles] : cases) {
    // The box 6 high pokes out of the one 4 high, so its sides and top add ten triangles. The
    // swaying box adds ten as well, although it begins inside.
    EXPECT_EQ(Assemble("box red 4,4,4\n" + inside).TriangleCount(), triangles) << inside;
  }
  // An open tube hides nothing, and a moving part hides nothing of the still one.
  EXPECT_EQ(Assemble("lathe red 2,0 2,4 sides=4\nbox red 1,1,1 at=0,1,0").TriangleCount(), 18);
  const Model moving = Assemble("box red 1,1,1 at=0,1,0\nspin a y {\nbox red 4,4,4\n}");
  EXPECT_EQ(moving.parts[0].mesh.TriangleCount(), 10);
}

TEST(ModelFormat, AMistakeIsReportedWithFileLineAndCause) {
  const std::pair<std::string, std::string> cases[] = {
      {"bux red 1", "test.txt:4: unknown keyword 'bux'"},
      {"box rad 1", "test.txt:4: unknown material 'rad'"},
      {"box red 1 sides=3", "test.txt:4: box has no option 'sides'"},
      {"box red 1,2", "test.txt:4: expected 3 number(s)"},
      {"box red 1,2x,3", "test.txt:4: '2x' is not a number"},
      {"box red 1,-2,3", "test.txt:4: '1,-2,3' must be above 0"},
      {"cone red 1", "test.txt:4: cone needs more arguments"},
      {"cone red 1 1 sides=2", "test.txt:4: '2' must be a whole number"},
      {"use nothing", "test.txt:4: unknown part 'nothing'"},
      {"use thing", "test.txt:3: nested too deeply"},
      {"group {", "test.txt:3: '{' is never closed"},
      {"}", "test.txt:5: stray '}'"},
      {"}\npart tile {", "test.txt:7: 'tile' is defined twice"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Assemble(mistake.first); },
                testing::ThrowsMessage<FatalError>(testing::StartsWith(mistake.second)));
  }
}

}  // namespace
}  // namespace gridwright
