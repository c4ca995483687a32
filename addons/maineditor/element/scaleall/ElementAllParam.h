#pragma once

// One row of the all-elements page: the settings of one fixed element (0
// to 7) of the page's part. initialize renames every "FC" address below
// the row to "FE" and the element's two digits, so setPart binds the whole
// row by the part alone. The row shows its wave's name and registers the
// wave's information text with the window under the wave field; clicking
// the field asks the window for the wave library of this element, and a
// marker over the field shows while that library is open. GUI thread only.

#include <QFrame>

class CLabelDisplay_vst_kelta_keltb;
class CExpress;
class J7RIMemAPI_vst_kelta_keltb;
class PartPageWindow;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace ElementScaleAll_vst_kelta_keltb {

class ElementAllParam : public QFrame {
    Q_OBJECT
public:
    ElementAllParam(QWidget* parent, PartPageWindow* window, int element);
    ~ElementAllParam() override;

    // Makes the wave notifiers and renames the row's addresses; once.
    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    // Rewrites the "FC" addresses of object and of everything below it to
    // the row's element; other addresses stay.
    void resetNamedAddress(QObject* object);
    // Binds the row to part and reads its wave.
    void setPart(int part);
    // Shows (open) or hides the wave-library marker.
    void openWaveLibrary(bool open);

    int element() const { return m_element; }
    int part() const { return m_part; }
    bool waveLibraryMarkShown() const;

public slots:
    // Reads the element's wave and shows its name and information text.
    void updateWave();
    // Asks the window to open the wave library for this element.
    void showWaveLibrary();

private:
    PartPageWindow* m_window;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = 0;
    const int m_element;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_waveSelect = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_waveNumber = nullptr;
    CExpress* m_libraryMark = nullptr;
    CExpress* m_waveName = nullptr;
    CLabelDisplay_vst_kelta_keltb* m_waveField = nullptr;
};

} // namespace ElementScaleAll_vst_kelta_keltb
