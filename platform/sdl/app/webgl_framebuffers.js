// Linked into the page (--js-library): SDL's GL renderer asks whether its
// framebuffer is complete each time it draws into a texture, and WebGL
// answers that only by waiting for the GPU process to catch up with all
// that was sent before. A framebuffer with the same texture attached,
// once complete, stays so (SDL's target textures keep their size and
// format, and WebGL's object ids are never reused): it is asked once.
mergeInto(LibraryManager.library, {
  $brickfallFramebuffers: {
    bound: 0,
    attached: {},  // framebuffer id -> texture id
    complete: {},  // framebuffer id -> the texture id it was complete with
  },

  emscripten_glBindFramebuffer__deps: ["$brickfallFramebuffers"],
  emscripten_glBindFramebuffer: function (target, framebuffer) {
    brickfallFramebuffers.bound = framebuffer;
    GLctx.bindFramebuffer(target, GL.framebuffers[framebuffer]);
  },

  emscripten_glFramebufferTexture2D__deps: ["$brickfallFramebuffers"],
  emscripten_glFramebufferTexture2D: function (target, attachment, textarget, texture, level) {
    var fbs = brickfallFramebuffers;
    fbs.attached[fbs.bound] = attachment == 0x8ce0 /* COLOR_ATTACHMENT0 */ && level == 0 ? texture : -1;
    GLctx.framebufferTexture2D(target, attachment, textarget, GL.textures[texture], level);
  },

  emscripten_glCheckFramebufferStatus__deps: ["$brickfallFramebuffers"],
  emscripten_glCheckFramebufferStatus: function (target) {
    var fbs = brickfallFramebuffers;
    var texture = fbs.attached[fbs.bound];
    if (fbs.bound != 0 && texture > 0 && fbs.complete[fbs.bound] === texture)
      return 0x8cd5;  // FRAMEBUFFER_COMPLETE
    var status = GLctx.checkFramebufferStatus(target);
    if (fbs.bound != 0 && texture > 0 && status == 0x8cd5) fbs.complete[fbs.bound] = texture;
    return status;
  },
});
