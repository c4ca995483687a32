#pragma once

// One host parameter's observer, made by the bridge library's
// getVSTObserverObject and freed only by release(). Operations in slot order.
class VstIObserver_vst_kelta_keltb {
public:
    // When the parameter is active.
    enum ParamModeType {
        kOutsideVoiceMode = 0,
        kVoiceModeOnly = 1,
        kAlways = 2,
    };

    virtual void release() = 0;
    virtual unsigned int getParamID() = 0;
    // The parameter's memory-API address.
    virtual int getElement() = 0;
    virtual int getIndex() = 0;
    virtual int getCh() = 0;
    virtual ParamModeType modeAttribute() = 0;
    // Ends an edit that has been idle for more than 1999 ms.
    virtual void checkTimeOut() = 0;

protected:
    ~VstIObserver_vst_kelta_keltb() = default;
};
