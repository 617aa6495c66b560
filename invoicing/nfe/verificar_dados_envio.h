#pragma once
// The checks a note passes before it is sent: the recipient data of the
// header (the last failing check names the fault), the state registration
// that cannot be a number becoming "ISENTO", and for an NF-e the fiscal
// data of every item, reported line by line.
#include <QString>
#include <vector>

class FormNotaFiscal;

struct DadosEnvioNota {
  QString insEst, cgc, cfop, bai, rua, cep, fon, razSoc, datEmi, cid;
};

struct CidadeEnvio {
  bool existe = false;
  QString codIbg, codPai, uf;
};

struct ItemEnvio {
  QString codBar, mer, codOriMer, ncm, codTriIcm;
  std::vector<QString> sitTri;   // CodSitTri of each tax row of the item
};

// The registration the note must carry: "ISENTO" when it cannot be a
// number; with isentoCpf also for a recipient identified by a CPF.
QString InscricaoEnvio(const QString& insEst, const QString& cgc, bool isentoCpf);

// The text of the last failing header check, empty when all pass.
// cgcTodosModelos: the CPF/CNPJ is checked on every model, not only NFC-e.
QString MensagemCabecalhoEnvio(const DadosEnvioNota& n, const CidadeEnvio& cidade, const QString& modelo,
                               bool cgcTodosModelos);

// The item report, one line ended by a carriage return per fault; rotulo is
// "CSOSN." for the simple regime, else "CST".
QString RelatorioItensEnvio(const std::vector<ItemEnvio>& itens, const QString& rotulo);

// The checks on the form's current note; false when the send must stop (a
// message was shown, or the user chose what to do with the note).
bool VerificarDadosEnvio(FormNotaFiscal& f);
