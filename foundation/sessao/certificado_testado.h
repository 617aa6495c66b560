#pragma once
// Whether the NF-e certificate was already tested in this run: false at
// start-up, set by the first send.
extern bool gCertificadoTestado;
