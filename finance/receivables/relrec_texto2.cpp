// "Imprime texto2": the second text layout of the receivables list.  Every
// piece goes out under a field name, so the report's per-field layout in
// \ini\RelRec.ini can move, resize, hide or colour it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "finance/receivables/relrec.h"
#include "finance/receivables/relrec_cancelamento.h"
#include "finance/receivables/relrec_impressao.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

#include <QCoreApplication>

namespace {

constexpr int kLarguraTexto2RelRec = 133;

// One named text field; a width of 0 is the text's own length.
void CampoTexto2RelRec(tRelSof1& r, int col, int linha, const QString& texto, const char* nome, int largura = 0) {
  r.ImprimeTexto2(col, linha, texto, QString::fromUtf8(nome), TFieldType::ftString,
                  largura > 0 ? largura : static_cast<int>(texto.size()), true);
}

// The page check after each piece: a full page ejects and repeats the header.
struct TotaisTexto2RelRec {
  Decimal pag, dif, tot, abat;
  int contas = 0;
};

}  // namespace

void TRelRec::CabecalhoTexto2(tRelSof1& r) {
  int linha = r.texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  CampoTexto2RelRec(r, 1, linha, QCoreApplication::applicationName(), "titulo");
  CampoTexto2RelRec(r, 112, linha,
                    QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                        agora.toString(QStringLiteral(" HH:mm")),
                    "data");
  CampoTexto2RelRec(r, 1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial,
                    "razaoFilial");
  CampoTexto2RelRec(r, 1, ++linha, windowTitle(), "caption");
  CampoTexto2RelRec(r, 127, linha, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'),
                    "pag");
  CampoTexto2RelRec(r, 1, ++linha, QString(kLarguraTexto2RelRec, u'-'), "1repete---", kLarguraTexto2RelRec);
  CampoTexto2RelRec(r, 1, ++linha, QStringLiteral("Situação: "), "SitCab", 10);
  CampoTexto2RelRec(r, 11, linha, rbTod->isChecked() ? rbTod->text() : rbPag->isChecked() ? rbPag->text() : rbApa->text(),
                    "SitCab2");
  const auto faixa = [&](QLineEdit* ini, QLineEdit* fim, const char* rotulo, const char* nome) {
    if (ValidarData(ini->text()))
      CampoTexto2RelRec(r, 1, ++linha, QString::fromUtf8(rotulo) + ini->text() + QStringLiteral(" a ") + fim->text(), nome);
  };
  const auto codigo = [&](QLineEdit* cod, QLineEdit* nome, const char* rotulo, const char* campo, const QString& depois = {}) {
    if (!cod->text().trimmed().isEmpty())
      CampoTexto2RelRec(r, 1, ++linha,
                        QString::fromUtf8(rotulo) + cod->text().trimmed() + QStringLiteral(" - ") + nome->text() + depois,
                        campo);
  };
  faixa(eDatIniPgt, eDatFinPgt, "Recebimento: ", "DatRecCab");
  faixa(eDatIniVct, eDatFinVct, "Vencimento.: ", "DatVenCab");
  faixa(eDatIniEmi, eDatFinEmi, "Emissão....: ", "DatEmiCab");
  faixa(eDatIniLan, eDatFinLan, "Lançamento.: ", "DatLanCab");
  if (!eDoc->text().trimmed().isEmpty())
    CampoTexto2RelRec(r, 1, ++linha, QStringLiteral("Documento..: ") + eDoc->text().trimmed(), "DocCab");
  if (rbPag->isChecked() && !eTpoPgt->text().trimmed().isEmpty())
    CampoTexto2RelRec(r, 1, ++linha,
                      QStringLiteral("FormaPgt: ") + FormaRealImpRelRec(eTpoPgt->text().trimmed()) + QStringLiteral(" - (Real)"),
                      "ForPagCab");
  if (!eCodCc->text().trimmed().isEmpty())
    CampoTexto2RelRec(r, 1, ++linha,
                      QStringLiteral("Conta......: ") + eCodCc->text().trimmed() + u' ' + eBan->text() + u' ' + eCc->text(),
                      "ContaCab");
  if (rgTemBlo->ItemIndex() == 0 || rgTemBlo->ItemIndex() == 1)
    CampoTexto2RelRec(r, 1, ++linha, QStringLiteral("Tem Boleto.: ") + rgTemBlo->Items().value(rgTemBlo->ItemIndex()),
                      "TemBolCab");
  codigo(eCodCli, eCli, "Cliente....: ", "ClienteCab");
  codigo(eCodCat, eCat, "Categoria..: ", "CatCab");
  codigo(eCodCid, eCid, "Cidade.....: ", "CidCab");
  codigo(eCodVen, eVen, "Vendedor...: ", "VendedorCab ");
  codigo(eCodForPag, eForPag, "Forma Pgto.: ", "ForPagPreCab", QStringLiteral(" - (Prevista)"));
  const Decimal ini = ConverterMoeda(eValIni->text()), fim = ConverterMoeda(eValFin->text());
  if (ini != Decimal() || fim != Decimal()) {
    CampoTexto2RelRec(r, 1, ++linha, QStringLiteral("Valor......:"), "ValTexCAb", 12);
    if (ini != Decimal()) CampoTexto2RelRec(r, r.texto.ColunaSeguinteTexto + 1, linha, ValorImpRelRec(ini, 0), "ValIniCab");
    if (fim != Decimal()) CampoTexto2RelRec(r, r.texto.ColunaSeguinteTexto + 1, linha, ValorImpRelRec(fim, 0), "ValfinCab");
  }
  codigo(eCodCon, eCon, "Convenio...: ", "ConvenioCab");
  if (eCodLot->IsValid())
    CampoTexto2RelRec(r, 1, ++linha, QStringLiteral("Loteamento.: ") + eCodLot->Descricao(), "LotCab");
  CampoTexto2RelRec(r, 1, ++linha, QString(kLarguraTexto2RelRec, u'='), "Repete", kLarguraTexto2RelRec);
  ++linha;
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  CampoTexto2RelRec(r, 1, linha, QStringLiteral("Rece"), "Receber", 6);
  CampoTexto2RelRec(r, 7, linha, QStringLiteral("Cód."), "CodCliente", 6);
  CampoTexto2RelRec(r, 12, linha, QStringLiteral("Cliente"), "Cliente", 20);
  CampoTexto2RelRec(r, 48, linha, QStringLiteral("Documento"), "Documento", 9);
  CampoTexto2RelRec(r, 58, linha, QStringLiteral("VlrOrigi"), "VlrOriginal", 8);
  CampoTexto2RelRec(r, 67, linha, QStringLiteral("Emissão"), "Emissao", 8);
  CampoTexto2RelRec(r, 76, linha, QStringLiteral("Vcto"), "Vencimento", 8);
  CampoTexto2RelRec(r, 85, linha, QStringLiteral("Categori"), "Categoria", imobiliario ? 4 : 9);
  CampoTexto2RelRec(r, 105, linha, QStringLiteral("VlrJuro"), "VlrJuro", 9);
  if (rbApa->isChecked()) {
    CampoTexto2RelRec(r, 114, linha, QStringLiteral("VlrTotal"), "VlrTotal", 9);
  } else {
    CampoTexto2RelRec(r, 114, linha, QStringLiteral("Paga"), "Paga", 4);
    CampoTexto2RelRec(r, 118, linha, QStringLiteral("Pgto"), "Pagamento", 8);
  }
  CampoTexto2RelRec(r, 127, linha, QStringLiteral("NumBlo"), "NumBlo", 8);
  CampoTexto2RelRec(r, 1, ++linha, QString(kLarguraTexto2RelRec, u'='), "Repete5", kLarguraTexto2RelRec);
}

void TRelRec::PaginaTexto2(tRelSof1& r) {
  if (r.texto.LinhaAtualTexto > r.texto.numLinhaPorPagina) {
    r.EjectTexto();
    CabecalhoTexto2(r);
  }
}

void TRelRec::HistoricoTexto2(tRelSof1& r, const QString& caso) {
  const auto historico = LerHistoricoCobrancaRelRec(caso.toInt());
  for (const auto& [data, texto] : historico) {
    const int l = r.texto.LinhaAtualTexto + 1;
    CampoTexto2RelRec(r, 1, l, data, "Dat");
    CampoTexto2RelRec(r, 15, l, texto, "His");
    PaginaTexto2(r);
  }
  if (!historico.empty() && !cbLisTot->isChecked()) r.texto.LinhaAtualTexto += 1;
  PaginaTexto2(r);
}

void TRelRec::ImprimeTexto2Sof() {
  tRelSof1* inicio = ComecarImpressao(&TRelRec::ImprimeTexto2Sof);
  if (!inicio) return;
  tRelSof1& r = *inicio;
  CabecalhoTexto2(r);
  LisNumPar.clear();
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  const bool aReceber = rbApa->isChecked();
  const QString quebra = cdLis->IndexFieldNames().section(u';', 0, 0);
  const auto campo = [this](const QString& nome) { return cdLis->FieldByName(nome); };
  TotaisTexto2RelRec t;
  Decimal subPag, subDif, subTot;
  EsperaCancelamentoRelRec espera(bImp);
  cdLis->DisableControls();
  PrimeiraImpressa();
  while (!cdLis->Eof()) {
    if (CancelarImpressao) {
      CampoTexto2RelRec(r, 1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Relatório Cancelado"), "RelCancelado", 19);
      r.EjectTexto();
      break;
    }
    const int l = r.texto.LinhaAtualTexto + 1;
    const Decimal vlrPag = campo(QStringLiteral("VlrPag"))->AsCurrency(), vlrDif = campo(QStringLiteral("VlrDif"))->AsCurrency(),
                  vlrTot = campo(QStringLiteral("VlrTot"))->AsCurrency();
    CampoTexto2RelRec(r, 1, l, campo(QStringLiteral("CodRec"))->AsString(), "Receber", 6);
    CampoTexto2RelRec(r, 7, l, campo(QStringLiteral("CodCli"))->AsString(), "CodCliente", 6);
    const QString nome = campo(QStringLiteral("Cli"))->AsString();
    if (nome.isEmpty() || nome.endsWith(u'*'))
      CampoTexto2RelRec(r, 12, l, nome.left(34) + u'*', "Cliente", 34);
    else
      CampoTexto2RelRec(r, 12, l, nome, "Cliente", 35);
    CampoTexto2RelRec(r, 48, l, campo(QStringLiteral("Doc"))->AsString(), "Documento", 9);
    CampoTexto2RelRec(r, 58, l, ValorImpRelRec(aReceber ? vlrPag : vlrTot, 8), "VlrOriginal", 9);
    CampoTexto2RelRec(r, 67, l, DataCurtaImpRelRec(campo(QStringLiteral("DatEmi"))), "Emissao", 8);
    CampoTexto2RelRec(r, 76, l, DataCurtaImpRelRec(campo(QStringLiteral("DatVen"))), "Vencimento", 8);
    CampoTexto2RelRec(r, 85, l, campo(QStringLiteral("Cat"))->AsString(), "Categoria", imobiliario ? 4 : 8);
    CampoTexto2RelRec(r, 105, l, ValorImpRelRec(vlrDif, 8), "VlrJuro", 8);
    if (aReceber) {
      CampoTexto2RelRec(r, 114, l, ValorImpRelRec(vlrTot, 8), "VlrTotal", 8);
    } else {
      CampoTexto2RelRec(r, 114, l, campo(QStringLiteral("Pag"))->AsString(), "Paga", 3);
      CampoTexto2RelRec(r, 118, l, DataCurtaImpRelRec(campo(QStringLiteral("DatPag"))), "Pagamento", 8);
    }
    CampoTexto2RelRec(r, 127, l, campo(QStringLiteral("NumBlo"))->AsString().right(6), "Numblo");
    subPag += vlrPag;
    subDif += vlrDif;
    if (aReceber) subTot += vlrTot;
    if (campo(QStringLiteral("CodForPag"))->AsInteger() != 7) {
      t.pag += vlrPag;
      t.dif += vlrDif;
      t.tot += vlrTot;
      ++t.contas;
    }
    if (campo(QStringLiteral("Pag"))->AsString() == QLatin1String("Adi")) t.abat += vlrPag;
    if (imobiliario) {
      tTotLot& lote = TotalLoteamento(campo(QStringLiteral("CodLot"))->AsString(), campo(QStringLiteral("Lot"))->AsString());
      ++lote.QuaParLot;
      lote.ValTotLot += vlrTot;
    }
    const QString chave = quebra.isEmpty() ? QString() : campo(quebra)->AsString();
    const QString fon = campo(QStringLiteral("Fon"))->AsString(), cel = campo(QStringLiteral("Cel"))->AsString();
    const QString caso = campo(QStringLiteral("CodCobHis"))->AsString();
    ProximaImpressa();
    const bool fim = cdLis->Eof();
    if (cbImpHIs->isChecked() && !caso.isEmpty() && (fim || campo(QStringLiteral("CodCobHis"))->AsString() != caso))
      HistoricoTexto2(r, caso);
    if (cbLisTot->isChecked() && (fim || (!quebra.isEmpty() && campo(quebra)->AsString() != chave))) {
      int s = r.texto.LinhaAtualTexto + 1;
      if (cbOrd->currentIndex() == 1) {
        CampoTexto2RelRec(r, 1, s, QStringLiteral("Fone: ") + fon, "fone", 15);
        if (!cel.isEmpty()) CampoTexto2RelRec(r, r.texto.ColunaSeguinteTexto + 1, s, QStringLiteral("Cel: ") + cel, "celular", 15);
      } else {
        r.texto.LinhaAtualTexto = s;
        ++s;
      }
      CampoTexto2RelRec(r, 34, s, QStringLiteral("Total: "), "TotCliente", 7);
      CampoTexto2RelRec(r, 41, s, ValorImpRelRec(subPag, 13), "TotalOriCli");
      CampoTexto2RelRec(r, 105, s, ValorImpRelRec(subDif, 8), "TotalJuroCli");
      CampoTexto2RelRec(r, 112, s, ValorImpRelRec(subTot, 13), "TotalCorCli");
      r.texto.LinhaAtualTexto += 1;
      subPag = subDif = subTot = Decimal();
    }
    PaginaTexto2(r);
    espera.Atender();
  }
  cdLis->EnableControls();
  int l = r.texto.LinhaAtualTexto + 1;
  CampoTexto2RelRec(r, 1, l, QString(kLarguraTexto2RelRec, u'-'), "Repete5", kLarguraTexto2RelRec);
  ++l;
  CampoTexto2RelRec(r, 1, l, QStringLiteral("Total ..: ") + ValorImpRelRec(t.pag, 13), "TotTexFimRel");
  CampoTexto2RelRec(r, 30, l, QStringLiteral("Diferença: ") + ValorImpRelRec(t.dif, 10), "SomTotJurFimRel");
  CampoTexto2RelRec(r, 58, l, QStringLiteral("Total Geral....: ") + ValorImpRelRec(t.tot, 13), "SomTotFimRel");
  if (cbExiCom->isChecked()) CampoTexto2RelRec(r, 86, l, eSomCom->text(), "SomComFimRel");
  if (t.abat != Decimal()) {
    PaginaTexto2(r);
    CampoTexto2RelRec(r, 1, r.texto.LinhaAtualTexto + 1, QStringLiteral("Abatimentos: ") + ValorImpRelRec(t.abat, 13), "VlrAba");
  }
  PaginaTexto2(r);
  CampoTexto2RelRec(r, 1, r.texto.LinhaAtualTexto + 1,
                    QStringLiteral("Número de Contas: ") + QString::number(t.contas).rightJustified(13), "NumConFimRel");
  CampoTexto2RelRec(r, 1, r.texto.LinhaAtualTexto + 1, QString(kLarguraTexto2RelRec, u'='), "Repete6", kLarguraTexto2RelRec);
  if (imobiliario && LisNumPar.size() > 1) {
    for (const tTotLot& lote : LisNumPar) {
      if (lote.ValTotLot <= Decimal()) continue;
      PaginaTexto2(r);
      l = r.texto.LinhaAtualTexto + 1;
      CampoTexto2RelRec(r, 1, l, lote.Lot, "LotFimRel");
      CampoTexto2RelRec(r, 25, l, QString::number(lote.QuaParLot) + QStringLiteral(" Parcelas"), "NumFimParRel", 20);
      CampoTexto2RelRec(r, 45, l, QStringLiteral("Total: ") + ValorImpRelRec(lote.ValTotLot, 0), "VlrTotParLotFimRel", 20);
      r.texto.LinhaAtualTexto += 1;
    }
  }
  r.finalizar(true);
  Imprimindo = false;
  bImp->setText(QStringLiteral("&Imprime"));
}
