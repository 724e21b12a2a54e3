# Gives a spoken line a new melody and a new pace. The pace is slower than
# wanted because the speed-up that follows shortens it again.
form Voice
    sentence input
    sentence output
    sentence melody
    real slowDown 1.5
endform
baseHz = 208
random_initializeWithSeedUnsafelyButPredictably(1)

sound = Read from file: input$
duration = Get total duration
To Pitch: 0.01, 75, 400
To PointProcess
pulses = Get number of points
voiceStart = Get time from index: 1
voiceEnd = Get time from index: pulses

selectObject: sound
manipulation = To Manipulation: 0.01, 75, 400
Create PitchTier: "melody", 0, duration
notes$# = splitByWhitespace$#(melody$)
for i to size(notes$#)
    if size(notes$#) = 1
        time = (voiceStart + voiceEnd) / 2
    else
        time = voiceStart + (voiceEnd - voiceStart) * (i - 1) / (size(notes$#) - 1)
    endif
    Add point: time, baseHz * 2 ^ (number(notes$#[i]) / 12)
endfor
plusObject: manipulation
Replace pitch tier

Create DurationTier: "pace", 0, duration
Add point: 0, slowDown
plusObject: manipulation
Replace duration tier

selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.5
Save as WAV file: output$
