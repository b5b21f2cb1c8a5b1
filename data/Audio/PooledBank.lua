-- What the pool of sound banks is made of. Each use sets it up from a template in Audio/Banks/.
return object "SoundBank" { AudioSource {}, SoundBank {} }
