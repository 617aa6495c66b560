// "&Imprime" of the receivables list: the 133-column text list of its rows
// in the list's order, with the active filters in the page header, group
// totals, the list totals and the totals per allotment.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "business/sql_meu.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/relrec_cancelamento.h"
#include "finance/receivables/relrec_impressao.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraImpRelRec = 133;

// A name cut to 30 characters keeps the mark of a name whose only "*" ends it.
QString NomeImpRelRec(const QString& nome) {
  QString s = nome.left(30);
  const qsizetype estrela = nome.indexOf(u'*');
  if (estrela >= 0 && estrela == nome.size() - 1) s += u'*';
  return s;
}

struct GrupoImpRelRec {
  Decimal valor, diferenca;
  void Zerar() { valor = diferenca = Decimal(); }
};

}  // namespace

QString ValorImpRelRec(const Decimal& v, int largura) {
  return FormatoN(static_cast<long double>(v.ParaDouble()), largura);
}

QString DataCurtaImpRelRec(const TField* f) {
  return f->IsNull() ? QString() : f->AsDate().toString(QStringLiteral("dd/MM/yy"));
}

QString FormaRealImpRelRec(const QString& codigo) {
  switch (codigo.toInt()) {
    case 1: return QStringLiteral("Cheque");
    case 2: return QStringLiteral("Dinheiro");
    case 3: return QStringLiteral("Conta");
    case 5: return QStringLiteral("Descontada Pendente");
    case 6: return QStringLiteral("Descontada Quitada");
    default: return QString();
  }
}

std::vector<std::pair<QString, QString>> LerHistoricoCobrancaRelRec(int caso) {
  std::vector<std::pair<QString, QString>> r;
  if (!ExisteTabela(QStringLiteral("hiscob"))) return r;
  const ResultadoPg tipo = ExecutarMeu(QStringLiteral(
      "select data_type from information_schema.columns where table_name = 'hiscob' and column_name = 'his'"));
  const QString texto = TextoEm(tipo, 0, 0) == QLatin1String("bytea") ? QStringLiteral("convert_from(his, 'UTF8')")
                                                                      : QStringLiteral("his");
  // texto is one of the two fixed expressions above, never outside input.
  const ResultadoPg h = ExecutarMeu(QStringLiteral("select to_char(dat, 'DD/MM/YYYY'), ") + texto +
                                        QStringLiteral(" from hiscob where codcob = $1 order by cod"),
                                    {caso});
  for (int i = 0; i < h.Linhas(); ++i) r.emplace_back(TextoEm(h, i, 0), TextoEm(h, i, 1));
  return r;
}

void TRelRec::bImpClick() {
  // Pressed again while a run walks its rows: the run stops, nothing new starts.
  if (Imprimindo) {
    CancelarImpressao = true;
    return;
  }
  ImpApeSel = false;
  bool marcadas = false;
  for (int i = 1; i <= cdLis->RecordCount() && !marcadas; ++i)
    marcadas = cdLis->ValorNaLinha(i, cdLis->FieldByName(QStringLiteral("Sel"))).toBool();
  if (marcadas) {
    const int r = ExibirMensagemBotoes(QStringLiteral("Imprimindo ") + windowTitle(),
                                       QStringLiteral("Existem contas selecionadas, você deseja imprimir:"), 2,
                                       {6, 7, 2},
                                       {QStringLiteral("Todas"), QStringLiteral("Selecionadas"),
                                        QStringLiteral("Não quer imprimir")});
    if (r != 6 && r != 7) return;   // "Não quer imprimir", Esc or closing
    ImpApeSel = r == 7;
  }
  const bool texto2 = cbImpTex2->isChecked();
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\RelRec.ini"),
                         [this, texto2] { texto2 ? ImprimeTexto2Sof() : ImprimeSof(); },
                         QStringLiteral("Relatório Ordem ") + cbOrd->currentText());
}

void TRelRec::PrimeiraImpressa() {
  cdLis->First();
  if (ImpApeSel && !cdLis->Eof() && !cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean()) ProximaImpressa();
}

void TRelRec::ProximaImpressa() {
  cdLis->Next();
  while (ImpApeSel && !cdLis->Eof() && !cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean()) cdLis->Next();
}

TRelRec::tTotLot& TRelRec::TotalLoteamento(const QString& codLot, const QString& lot) {
  for (tTotLot& t : LisNumPar)
    if (t.CodLot == codLot) return t;
  LisNumPar.push_back({codLot, lot, 0, Decimal(), Decimal()});
  return LisNumPar.back();
}

void TRelRec::FiltrosCabecalhoSof(tRelSof1& r, int& linha) {
  const auto faixa = [&](QLineEdit* ini, QLineEdit* fim, const char* rotulo) {
    if (ValidarData(ini->text()))
      r.ImprimeTexto(1, ++linha, QString::fromUtf8(rotulo) + ini->text() + QStringLiteral("  ") + fim->text());
  };
  const auto codigo = [&](QLineEdit* cod, QLineEdit* nome, const char* rotulo, const QString& depois = {}) {
    if (!cod->text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, QString::fromUtf8(rotulo) + cod->text().trimmed() + QStringLiteral(" - ") +
                                     (nome ? nome->text() : QString()) + depois);
  };
  faixa(eDatIniPgt, eDatFinPgt, "Recebimento: ");
  faixa(eDatIniVct, eDatFinVct, "Vencimento.: ");
  faixa(eDatIniEmi, eDatFinEmi, "Emissão....: ");
  faixa(eDatIniLan, eDatFinLan, "Lançamento.: ");
  if (!eDoc->text().trimmed().isEmpty()) r.ImprimeTexto(1, ++linha, QStringLiteral("Documento..: ") + eDoc->text().trimmed());
  codigo(eCodFor, eFor, "Corretor...: ");
  if (rbPag->isChecked() && !eTpoPgt->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("FormaPgt: ") + FormaRealImpRelRec(eTpoPgt->text().trimmed()) +
                                   QStringLiteral(" - (Real)"));
  if (!eCodCc->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Conta.......: ") + eCodCc->text().trimmed() + u' ' + eBan->text() + u' ' +
                                   eCc->text());
  if (rgTemBlo->ItemIndex() == 0 || rgTemBlo->ItemIndex() == 1)
    r.ImprimeTexto(1, ++linha, QStringLiteral("Tem Boleto..: ") + rgTemBlo->Items().value(rgTemBlo->ItemIndex()));
  codigo(eCodCli, eCli, "Cliente.....: ");
  codigo(eCodCat, eCat, "Categoria...: ");
  codigo(eCodCid, eCid, "Cidade......: ");
  codigo(eCodVen, eVen, "Vendedor....: ");
  codigo(eCodForPag, eForPag, "Forma Pgto..: ", QStringLiteral(" - (Prevista)"));
  const Decimal ini = ConverterMoeda(eValIni->text()), fim = ConverterMoeda(eValFin->text());
  if (ini != Decimal() || fim != Decimal()) {
    r.ImprimeTexto(1, ++linha, QStringLiteral("Valor.......:"));
    if (ini != Decimal()) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha, ValorImpRelRec(ini, 0));
    if (fim != Decimal()) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha, ValorImpRelRec(fim, 0));
  }
  codigo(eCodCon, eCon, "Convênio....: ");
  const auto busca = [&](tEditFind* e, const char* rotulo) {
    if (e->IsValid()) r.ImprimeTexto(1, ++linha, QString::fromUtf8(rotulo) + e->Descricao());
  };
  busca(eCodLot, "Loteamento..: ");
  if (!eCodCenCus->Text().trimmed().isEmpty()) busca(eCodCenCus, "Centro Custo: ");
  if (!eCodPlaCon->Text().trimmed().isEmpty()) busca(eCodPlaCon, "Plano Contas: ");
  busca(eCodCob, "Cobrador(a).: ");
  if (cbCodCob->isChecked()) r.ImprimeTexto(1, ++linha, QStringLiteral("Cobrador(a).: Sem Cobrador(a)."));
}

void TRelRec::CabecalhoSof(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 112, 127);
  r.ImprimeTexto(1, ++linha, QString(kLarguraImpRelRec, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Situação: "));
  const QString situacao = rbTod->isChecked() ? rbTod->text() : rbPag->isChecked() ? rbPag->text() : rbApa->text();
  r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha, situacao);
  FiltrosCabecalhoSof(r, linha);
  r.ImprimeTexto(1, ++linha, QString(kLarguraImpRelRec, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Cód."));
  r.ImprimeTexto(10, linha, QStringLiteral("Cliente"));
  r.ImprimeTexto(48, linha, QStringLiteral("Documento"));
  r.ImprimeTexto(59, linha, rbPag->isChecked()   ? QStringLiteral("    VlrPago")
                            : rbApa->isChecked() ? QStringLiteral("VlrOriginal")
                                                 : QStringLiteral("   VlrTotal"));
  r.ImprimeTexto(71, linha, QStringLiteral("Emis"));
  r.ImprimeTexto(80, linha, QStringLiteral("Vcto"));
  r.ImprimeTexto(89, linha, QStringLiteral("Categori"));
  r.ImprimeTexto(106, linha, QStringLiteral("VlrDife"));
  if (rbApa->isChecked()) {
    r.ImprimeTexto(117, linha, QStringLiteral("VlrTotal"));
  } else {
    r.ImprimeTexto(114, linha, QStringLiteral("Paga"));
    r.ImprimeTexto(118, linha, QStringLiteral("Pgto"));
  }
  r.ImprimeTexto(127, linha, QStringLiteral("NumBlo"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraImpRelRec, u'='));
}

tRelSof1* TRelRec::ComecarImpressao(void (TRelRec::*rotina)()) {
  if (Imprimindo) {
    CancelarImpressao = true;
    return nullptr;
  }
  if (!RelSof1) return nullptr;
  Imprimindo = true;
  CancelarImpressao = false;
  bImp->setText(QStringLiteral("Cancelar"));
  RelSof1->Proc = [this, rotina] { (this->*rotina)(); };
  IniciarRelatorioTexto(*RelSof1, 8, 0, cdLis);
  return RelSof1;
}

void TRelRec::ImprimeSof() {
  tRelSof1* inicio = ComecarImpressao(&TRelRec::ImprimeSof);
  if (!inicio) return;
  tRelSof1& r = *inicio;
  r.texto.ColunaSeguinteTexto = 1;
  CabecalhoSof(r);
  LisNumPar.clear();
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  const bool aReceber = rbApa->isChecked();
  const QString grupoCampo = cdLis->IndexFieldNames().section(u';', 0, 0);
  const auto campo = [this](const char* nome) { return cdLis->FieldByName(QLatin1String(nome)); };
  Decimal valor, diferenca, total, abatimentos;
  int contas = 0;
  GrupoImpRelRec grupo;
  EsperaCancelamentoRelRec espera(bImp);
  cdLis->DisableControls();
  PrimeiraImpressa();
  while (!cdLis->Eof()) {
    if (CancelarImpressao) {
      r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Relatório Cancelado"));
      r.EjectTexto();
      break;
    }
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, campo("CodRec")->AsString());
    r.ImprimeTexto(10, linha, campo("CodCli")->AsString());
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha, NomeImpRelRec(campo("Cli")->AsString()));
    const QString doc = campo("Doc")->AsString();
    r.ImprimeTexto(48, linha, imobiliario && doc.size() <= 5 ? doc + u'/' + campo("NumPar")->AsString().left(3) : doc);
    const Decimal vlrPag = campo("VlrPag")->AsCurrency(), vlrDif = campo("VlrDif")->AsCurrency(),
                  vlrTot = campo("VlrTot")->AsCurrency();
    r.ImprimeTexto(57, linha, ValorImpRelRec(aReceber ? vlrPag : vlrTot, 13));
    grupo.valor += vlrPag;
    r.ImprimeTexto(71, linha, DataCurtaImpRelRec(campo("DatEmi")));
    r.ImprimeTexto(80, linha, DataCurtaImpRelRec(campo("DatVen")));
    if (imobiliario) {
      r.ImprimeTexto(89, linha, campo("Cat")->AsString().left(4));
      const QString dat = campo("Dat")->AsString();
      r.ImprimeTexto(94, linha, (dat.isEmpty() ? campo("Obs")->AsString() : dat).left(14));
    } else {
      r.ImprimeTexto(89, linha, campo("Cat")->AsString().left(8));
    }
    r.ImprimeTexto(105, linha, ValorImpRelRec(vlrDif, 8));
    grupo.diferenca += vlrDif;
    if (aReceber) {
      r.ImprimeTexto(113, linha, ValorImpRelRec(vlrTot, 13));
    } else {
      r.ImprimeTexto(114, linha, campo("Pag")->AsString());
      r.ImprimeTexto(118, linha, DataCurtaImpRelRec(campo("DatPag")));
    }
    r.ImprimeTexto(127, linha, campo("NumBlo")->AsString().right(6));
    if (campo("CodForPag")->AsInteger() == 7) {
      abatimentos += vlrPag;
    } else {
      valor += vlrPag;
      diferenca += vlrDif;
      total += vlrTot;
      ++contas;
      if (imobiliario) {
        tTotLot& lote = TotalLoteamento(campo("CodLot")->AsString(), campo("Lot")->AsString());
        ++lote.QuaParLot;
        lote.ValTotLot += vlrPag;
        lote.ValDifLot += vlrDif;
      }
    }
    const QString chave = grupoCampo.isEmpty() ? QString() : campo(grupoCampo.toLatin1().constData())->AsString();
    const QString fon = campo("Fon")->AsString(), cel = campo("Cel")->AsString();
    const QString caso = campo("CodCobHis")->AsString();
    ProximaImpressa();
    const bool fim = cdLis->Eof();
    if (cbImpHIs->isChecked() && !caso.isEmpty() && (fim || campo("CodCobHis")->AsString() != caso)) {
      const auto historico = LerHistoricoCobrancaRelRec(caso.toInt());
      for (const auto& [data, texto] : historico) {
        const int l = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, l, data);
        r.ImprimeTexto(15, l, texto);
      }
      if (!historico.empty() && !cbLisTot->isChecked()) r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QString());
    }
    const QString proxima = fim || grupoCampo.isEmpty() ? QString() : campo(grupoCampo.toLatin1().constData())->AsString();
    if (cbLisTot->isChecked() && (fim || proxima != chave)) {
      int l = r.texto.LinhaAtualTexto + 1;
      if (cbOrd->currentIndex() == 1) {
        r.ImprimeTexto(1, l, QStringLiteral("Fone: ") + fon);
        if (!cel.isEmpty()) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, QStringLiteral("Cel: ") + cel);
      } else {
        r.ImprimeTexto(1, l, QString());
      }
      r.ImprimeTexto(38, l, QStringLiteral("Total: "));
      r.ImprimeTexto(42, l, ValorImpRelRec(grupo.valor, 13));
      r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, ValorImpRelRec(grupo.diferenca, 8));
      r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, ValorImpRelRec(grupo.valor + grupo.diferenca, 13));
      r.ImprimeTexto(1, ++l, QString());
      grupo.Zerar();
    }
    if (r.texto.EjetarPagina && !fim) {
      r.EjectTexto();
      CabecalhoSof(r);
    }
    espera.Atender();
  }
  cdLis->EnableControls();
  if (!r.SeCabe(5)) {
    r.EjectTexto();
    CabecalhoSof(r);
  }
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString(kLarguraImpRelRec, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Total ..: ") + ValorImpRelRec(valor, 13));
  r.ImprimeTexto(30, linha, QStringLiteral("Diferença: ") + ValorImpRelRec(diferenca, 10));
  r.ImprimeTexto(58, linha, QStringLiteral("Total Geral....: ") + ValorImpRelRec(total, 13));
  if (abatimentos != Decimal()) r.ImprimeTexto(1, ++linha, QStringLiteral("Abatimentos: ") + ValorImpRelRec(abatimentos, 13));
  if (cbExiCom->isChecked()) r.ImprimeTexto(86, linha, eSomCom->text());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Número de Contas: ") + QString::number(contas).rightJustified(13));
  r.ImprimeTexto(1, ++linha, QString(kLarguraImpRelRec, u'='));
  if (!r.SeCabe(static_cast<int>(LisNumPar.size()) + 3)) {
    r.EjectTexto();
    CabecalhoSof(r);
  }
  if (imobiliario && cbExiDadImo->isChecked() && !LisNumPar.empty()) {
    linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QStringLiteral("Loteamento"));
    r.ImprimeTexto(40, linha, QStringLiteral("Parcelas"));
    r.ImprimeTexto(68, linha, QStringLiteral("valor"));
    r.ImprimeTexto(84, linha, QStringLiteral("Diferença"));
    r.ImprimeTexto(102, linha, QStringLiteral("Valor Total"));
    r.ImprimeTexto(1, ++linha, QString(kLarguraImpRelRec, u'-'));
    for (const tTotLot& t : LisNumPar) {
      if (r.texto.EjetarPagina) r.EjectTexto();
      if (t.QuaParLot < 1) continue;
      linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha, t.CodLot);
      r.ImprimeTexto(5, linha, t.Lot.left(33));
      r.ImprimeTexto(40, linha, QString::number(t.QuaParLot).rightJustified(5));
      r.ImprimeTexto(60, linha, ValorImpRelRec(t.ValTotLot, 13));
      r.ImprimeTexto(80, linha, ValorImpRelRec(t.ValDifLot, 13));
      r.ImprimeTexto(100, linha, ValorImpRelRec(t.ValTotLot + t.ValDifLot, 13));
    }
  }
  r.finalizar(true);
  Imprimindo = false;
  bImp->setText(QStringLiteral("&Imprime"));
}
