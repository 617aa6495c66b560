#pragma once
// "Nova Ordem no Cadastro": a new search order for a register.  The panel
// pNovInd (a child of the main window, hidden) is shown modally as
// "Criando Nova Ordem": the table (eTabInd: PedEnt, ReqMat, DevCom) and one
// of its fields (eCamInd: the keys of <table>.campos of \ini\tabelas.ini).
// "&Confirmar" writes the field with the value "2" into <table>.Indices of
// \ini\tabger.ini and \ini\tabelas.ini and runs the forced schema check of
// the whole dictionary; "Cancelar" changes nothing.
class QMainWindow;

void NovaOrdemnoCadastro1Click(QMainWindow& janela);
