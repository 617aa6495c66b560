#pragma once
// Start-up options of the config table that the document forms and the
// item dialog read, beside the tax values of the run (sessao.h).
//   CadReqMatValCus  "CadReqMatValCus" (default 1): material requisitions
//                    are valued at cost; otherwise at the sale price.
extern int CadReqMatValCus;
