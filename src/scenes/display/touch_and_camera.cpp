/*
 * Sets up the touch, sound and display managers and the main camera. Later steps look up
 * BaseReferenceUI and CameraMovement with Find, so this step has to run before them.
 */
#include "scenes/display/touch_and_camera.h"

#include "interface/camera/camera_movement.h"
#include "interface/camera/camera_movement_area_data.h"
#include "interface/display/base_reference_ui.h"
#include "interface/sound/audio_manager.h"
#include "interface/touch/touch_input.h"
#include "platform/drawing/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/level_scene.h"

namespace gridwright {

void AddTouchAndCamera(SceneObject& level) {
  SceneObject& managers = Managers(level);
  managers.Add<TouchInput>();
  managers.Add<AudioManager>();
  managers.Add<BaseReferenceUI>();

  SceneObject& rig = level.AddChild("Camera Rig");
  // The rig holds the position and its child the tilt, so the rig's own axes stay level.
  rig.SetLocalPosition(CameraMovement::rigOffset + worldUp * CameraMovementAreaData::rigHeight);
  SceneObject& eye = rig.AddChild("Main Camera");
  eye.SetLocalEuler({25, 35, 0});
  auto& camera = eye.Add<Camera>();
  camera.size = 19.7F;
  // Things on the MiniMap layer are left out of the main view.
  camera.layers = allLayers & ~MaskOf(Layer::MiniMap);
  camera.background = Colour::FromBytes(88, 140, 84);

  auto& canvas = kit::ScreenCanvas(level, "Central Area Canvas");
  eye.Add<CameraMovement>().centralArea =
      kit::Box(canvas, "Central Area", ui::Centre(0, -20, 1100, 560));
}

}  // namespace gridwright
