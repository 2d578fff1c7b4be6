#pragma once
// Public header of the media module: renderers and materials, skinned meshes, particle systems,
// the animator with its controllers and state behaviours, audio, and the 2D skeleton player.

#include "platform/media/AnimationClip.h"
#include "platform/media/Animator.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/AnimatorStateInfo.h"
#include "platform/media/AnimatorSystem.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Material.h"
#include "platform/media/MediaRegistration.h"
#include "platform/media/Mesh.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/media/SkeletonAnimation2D.h"
#include "platform/media/SkeletonAnimationState.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/media/StateBehaviour.h"
