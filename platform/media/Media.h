#pragma once
// Public header of the media module: renderers and materials, skinned meshes, particle systems,
// the animator with its controllers and state behaviours, audio, and the 2D skeleton player.

#include "media/AnimationClip.h"
#include "media/Animator.h"
#include "media/AnimatorController.h"
#include "media/AnimatorStateInfo.h"
#include "media/AnimatorSystem.h"
#include "media/AudioClip.h"
#include "media/AudioListener.h"
#include "media/AudioOutput.h"
#include "media/AudioSource.h"
#include "media/Material.h"
#include "media/MediaRegistration.h"
#include "media/MeshRenderer.h"
#include "media/ParticleSystem.h"
#include "media/Renderer.h"
#include "media/SkeletonAnimation2D.h"
#include "media/SkeletonAnimationState.h"
#include "media/SkeletonData.h"
#include "media/SkinnedMeshRenderer.h"
#include "media/StateMachineBehaviour.h"
