#pragma once
// The columns of the composition editor's line grids, shared by the tabs
// that fill them and the sheet that prints them.
namespace composicao {
enum ColunaGeral { gRef, gIns, gUni, gQua, gQuaRec, gValCus, gCusTot, gOpe, gCodOpe, gObs };
enum ColunaVariante { vVal, vRef, vIns, vUni, vQua, vValCus, vCusTot, vOpe, vCodOpe };
enum ColunaCriacao { cOpe, cIni, cFin, cQua, cObs };
}  // namespace composicao
