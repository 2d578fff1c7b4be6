#pragma once
// DroneBroad: the delivery drone's request board. It shows the current order's picture and one
// check mark per name of the order; objects dropped on the drone's pad tick the marks of their
// names, objects taken back off untick them, and when every mark shows the drone may depart. The
// two flags lock the exit's buttons and the drone for the whole trip.
//
// The board counts by name: it keeps how many objects of each cleaned name lie on the pad and
// shows that many of the name's marks, first ones first. An order that lists a name twice
// therefore completes with two such objects, and taking one of two objects of a name listed once
// keeps its mark. The counts start over whenever the marks are reset.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

class Drone;

/// The drone's request board.
class DroneBroad : public engine::Component {
  public:
    /// One delivery order: a picture and the names of the objects it asks for.
    struct DroneBroadRequest {
        /// The order's picture.
        engine::Ref<engine::Sprite> _questSprite;
        /// The names asked for; name i belongs to check mark i.
        std::vector<std::string> _nameQuestObjects;

        /// Saved fields.
        template <class V>
        void VisitFields(V& v) {
            v("_questSprite", _questSprite);
            v("_nameQuestObjects", _nameQuestObjects);
        }
    };

    /// Logs "DroneBroad Start" and draws the first order.
    void OnFirstFrame() override;

    /// Draws another order (up to 100 draws for one that differs from the current one).
    void GetRandomQuest();
    /// Ticks the marks of obj's name when the order asks for it, then lets the drone go.
    void CheckObjectRequest(const engine::Ref<engine::SceneObject>& obj);
    /// Unticks one object of obj's name.
    void RemoveObjectRequest(const engine::Ref<engine::SceneObject>& obj);
    /// The name up to its first " (" ("Apple (Clone)" and "Apple (2)" are "Apple").
    static std::string CleanName(const std::string& name);
    /// True when every check mark shows (true for no marks).
    bool CheckFullTrueAllRequest() const;
    /// Sends the drone out when the order is complete and the drone may move.
    void Move();
    /// Hides every mark, forgets the pad's counts and draws another order.
    void ResetRequest();
    /// Forgets the order's names, deletes the load on the drone's pad and draws another order.
    void ResetAll();
    /// The drone.
    engine::Ref<Drone> GetDrone() const { return _drone; }

    /// Whether the exit's buttons work (false during a trip).
    bool canInteractDroneExit() const { return _canInteractDroneExit; }
    /// Sets whether the exit's buttons work.
    void SetCanInteractDroneExit(bool value) { _canInteractDroneExit = value; }
    /// Whether the drone may depart (false during a trip).
    bool canDroneMove() const { return _canDroneMove; }
    /// Sets whether the drone may depart.
    void SetCanDroneMove(bool value) { _canDroneMove = value; }
    /// The current order's index.
    int currentRequestIndex() const { return _currentRequestIndex; }
    /// The current order's names.
    const std::vector<std::string>& currentRequestNameObjects() const {
        return _currentRequestNameObjects;
    }
    /// The orders.
    const std::vector<DroneBroadRequest>& requests() const { return _requests; }
    /// The check marks.
    const std::vector<engine::Ref<engine::Image>>& checkedImages() const { return _checkedImages; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_requestImage", _requestImage);
        v("_requests", _requests);
        v("_checkedImages", _checkedImages);
        v("_drone", _drone);
        v("_canInteractDroneExit", _canInteractDroneExit);
        v("_canDroneMove", _canDroneMove);
        v("_currentRequestIndex", _currentRequestIndex);
        v("_currentRequestNameObjects", _currentRequestNameObjects);
    }

  private:
    /// Shows the first count-of-name marks of the name's positions and hides the others.
    void ShowNameMarks(const std::string& name);
    /// The first position of name in the current order, or -1.
    int FirstPosition(const std::string& name) const;
    /// Whether position is a check mark's index.
    bool IsMarkIndex(int position) const;

    engine::Ref<engine::Image> _requestImage;
    std::vector<DroneBroadRequest> _requests;
    std::vector<engine::Ref<engine::Image>> _checkedImages;
    engine::Ref<Drone> _drone;
    bool _canInteractDroneExit = true;
    bool _canDroneMove = true;
    int _currentRequestIndex = 0;
    std::vector<std::string> _currentRequestNameObjects;
    std::map<std::string, int> padCounts_;  // objects of each cleaned name on the pad
};
