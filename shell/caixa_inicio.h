#pragma once
// What the start-up decides about the cash desk.  A table that does not
// exist yet leaves its step without effect.

// On a cash terminal (installation switch TerminalCaixa) whose user may
// open "MovCai": TerminalCaixaAtivo, and the fiscal-printer port of this
// computer's desk (table caixa by NomCom = Pg.gNomeComputador, when it
// prints coupons: Cup = 1).
void ConferirTerminalCaixa();

// A default cash account of -1 ("CodCaiPad" = -1) becomes the last cash
// account (cc.UtiCai = 1, active or without the column ativo), in code
// order, that the user may move (right CadCc.Mov-<cod>); it stays -1 when
// there is none.
void DefinirCaixaPadrao();

// The cash-export gate of the run (DefinirMovimentaCaixa): closed when the
// sales module is on, the user lacks "MovSemExpCai" and the newest sale not
// yet exported (PedSai.Exportou <> 1, last in key order) is dated before
// today.
void ConferirExportacaoCaixa();
