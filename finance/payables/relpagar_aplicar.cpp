// "&Aplicar" of the payables list: the permission checks of the filters,
// the query, the rows (those whose allocation the user may not see left
// out), the issued cheques, the totals and the order.
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "business/estorno_recebimento.h"
#include "business/sql_meu.h"
#include "finance/payables/relpagar.h"
#include "foundation/relogio.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/grades.h"

// A row of the list before it reaches the grid: the text of each grid
// column (column 0, the mark, empty) and which cells hold an item.
struct LinhaRelPagar {
  QStringList celulas;
  quint32 preenchidas = 0;   // bit per grid column
  bool atrasada = false;     // overdue and open: drawn in red
};

namespace {
QString DataRelPagar(const TField* f) {
  return f->IsNull() ? QString() : f->AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString PagoRelPagar(const TField* pag) {
  if (pag->IsNull()) return QStringLiteral("não");
  switch (pag->AsInteger()) {
    case 1: return QStringLiteral("sim");
    case 2: return QStringLiteral("Adi");
    default: return QStringLiteral("não");
  }
}

// Whether the user may see a payable by its allocation: the accounts of
// every payable allocation, read once per run; each account decided once.
class PlanoVisivelRelPagar {
public:
  PlanoVisivelRelPagar() {
    const ResultadoPg r = ExecutarMeu(QStringLiteral(
        "select placon.codseq, movplaco.codmov from movplaco left join placon on placon.cod = movplaco.codplacon "
        "where movplaco.tipmov = 2 order by movplaco.codmov"));
    for (int i = 0; i < r.Linhas(); ++i) contas_[InteiroEm(r, i, 1)] << TextoEm(r, i, 0).trimmed();
  }
  bool Visivel(int pagar) {
    const auto it = contas_.constFind(pagar);
    if (it == contas_.constEnd()) return true;
    for (const QString& conta : *it)
      if (Permitida(conta)) return true;
    return false;
  }

private:
  bool Permitida(const QString& conta) {
    const auto it = decididas_.constFind(conta);
    if (it != decididas_.constEnd()) return *it;
    bool restrito = false;
    const bool sim = PermitidoPlanoContas(conta, restrito, false);
    decididas_.insert(conta, sim);
    return sim;
  }
  QHash<int, QStringList> contas_;
  QHash<QString, bool> decididas_;
};

// The property of each payable of a rental contract, read once per run.
QHash<int, QString> ImoveisRelPagar() {
  QHash<int, QString> r;
  if (!ExisteTabela(QStringLiteral("contrato")) || !ExisteTabela(QStringLiteral("imovel"))) return r;
  const ResultadoPg q = ExecutarMeu(QStringLiteral(
      "select pagar.cod, imovel.desimo from pagar join contrato on contrato.cod = pagar.codmov "
      "join imovel on imovel.cod = contrato.codimo where pagar.tipcodmov in (101, 102)"));
  for (int i = 0; i < q.Linhas(); ++i) r.insert(InteiroEm(q, i, 0), TextoEm(q, i, 1).trimmed());
  return r;
}
}  // namespace

FiltrosPagar TRelPagar::LerFiltros() const {
  FiltrosPagar f;
  f.situacao = rbPag->isChecked() ? SituacaoPagar::Pagas : rbTod->isChecked() ? SituacaoPagar::Todas : SituacaoPagar::APagar;
  f.abatimentos = cbAba->isChecked();
  f.codFor = eCodFor->text();
  f.codCat = eCodCat->text();
  f.categoriasPermitidas = CategoriasPermitidas;
  f.codLot = eCodLot->isVisible() ? eCodLot->text() : QString();
  f.codCenCus = eCodCenCus->text();
  f.codPlaCon = eCodPlaCon->text();
  f.semPlaCon = cbSemPlaCon->isChecked();
  f.codCc = eCodCc->text();
  f.temDup = static_cast<DuplicataPagar>(cbTemDup->currentIndex() < 0 ? 0 : cbTemDup->currentIndex());
  f.datIniPgt = eDatIniPgt->text(); f.datFinPgt = eDatFinPgt->text();
  f.datIniVct = eDatIniVct->text(); f.datFinVct = eDatFinVct->text();
  f.datIniEmi = eDatIniEmi->text(); f.datFinEmi = eDatFinEmi->text();
  f.datIniLan = eDatIniLan->text(); f.datFinLan = eDatFinLan->text();
  f.datIniLanPag = eDatIniLanPag->text(); f.datFinLanPag = eDatFinLanPag->text();
  f.codForPag = eCodForPag->text();
  f.doc = eDoc->text();
  f.obs = eObs->text();
  f.valIni = eValIni->text();
  f.valFin = eValFin->text();
  f.campoRel = CampoRel;
  return f;
}

bool TRelPagar::ConferirPermissoes(bool& planoRestrito) {
  if (!VerificarCategoriaPermitida(eCodCat->text().trimmed(), CategoriasPermitidas, false)) return false;
  planoRestrito = false;
  const QString contas = eCodPlaCon->text().trimmed();
  return contas.isEmpty() || PermitidoPlanoContas(contas, planoRestrito, true);
}

void TRelPagar::BitBtn1Click() {
  bool planoRestrito = false;
  if (!ConferirPermissoes(planoRestrito)) return;
  s->clearContents();
  s->setRowCount(1);
  linhasDados_ = 0;
  MontarCabecalho();
  eTot->setText(QStringLiteral("0"));
  eSel->setText(QStringLiteral("0"));
  eQua->setText(QStringLiteral("   0"));
  bPag->setEnabled(false);
  FiltrosPagar filtros = LerFiltros();
  filtros.planoRestrito = planoRestrito;
  const ConsultaPagar consulta = MontarConsultaPagar(filtros);
  if (consulta.perguntarDemora &&
      ExibirMensagem(QStringLiteral("Atenção"), QStringLiteral("A consulta solicitada demorará alguns minutos.|Deseja continuar?"),
                     2, 2) != 1)
    return;
  Consulta q(nullptr);
  PrepararConsultaPagar(q, consulta);
  try {
    q.Open();
  } catch (const EDatabaseError& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível abrir consulta|Mensagem:|") + e.Mensagem(),
                   1, 1);
    return;
  }
  // The rows are read and sorted as texts and become cells once: moving
  // the cells of a filled grid to sort it costs more than the query.
  std::vector<LinhaRelPagar> linhas;
  LerLinhas(q, linhas);
  if (cbChe->isVisible() && cbChe->isChecked()) AcrescentarCheques(linhas);
  linhasDados_ = static_cast<int>(linhas.size());
  Ordenar(linhas);
  MostrarLinhas(linhas);
  bPag->setEnabled(linhasDados_ > 0);
  bImp->setEnabled(true);
  eQua->setText(QStringLiteral("%1").arg(linhasDados_, 4));
  const Decimal abatido = ConverterMoeda(eVlrAba->text());
  lVlrAba->setVisible(abatido != Decimal());
  eVlrAba->setVisible(abatido != Decimal());
  s->setFocus();
}

void TRelPagar::LerLinhas(Consulta& q, std::vector<LinhaRelPagar>& linhas) {
  PlanoVisivelRelPagar plano;
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  const QHash<int, QString> imoveis = imobiliario ? ImoveisRelPagar() : QHash<int, QString>();
  const bool repasseGarantido = cbRepGar->isVisible() && cbRepGar->isChecked();
  Decimal total, abatido;
  const QDate hoje = Relogio::Hoje();   // read once: each reading asks the time zone
  // Each field looked up once, not once a row.
  const auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); };
  const TField *fCodPag = campo("codpag"), *fTipCodMov = campo("tipcodmov"), *fCodMov = campo("codmov"),
               *fDatVen = campo("datven"), *fPag = campo("pag"), *fValor = campo("vlrpag"), *fVlrDif = campo("vlrdif"),
               *fNomFor = campo("nomfor"), *fDoc = campo("doc"), *fDatPag = campo("datpag"), *fCat = campo("cat"),
               *fObs = campo("obs"), *fRecDup = campo("recdup"), *fCodPar = campo("codpar"), *fCodFor = campo("codfor"),
               *fDatEmi = campo("datemi");
  for (q.First(); !q.Eof(); q.Next()) {
    const int pagar = fCodPag->AsInteger();
    if (repasseGarantido && fTipCodMov->AsInteger() == 102 &&
        !VerificarGarantiaContrato(fCodMov->AsInteger(), DataRelPagar(fDatVen)))
      continue;
    if (!plano.Visivel(pagar)) continue;
    LinhaRelPagar& linha = NovaLinha(linhas);
    const Decimal vlrPag = fValor->AsCurrency();
    const Decimal vlrDif = fVlrDif->AsCurrency();
    const bool paga = !fPag->IsNull() && fPag->AsInteger() == 1;
    const Decimal linhaTotal = paga ? vlrPag + vlrDif : vlrPag;
    Definir(linha, cCod, QString::number(pagar));
    Definir(linha, cFor, fNomFor->AsString().trimmed());
    Definir(linha, cDoc, fDoc->AsString().trimmed());
    Definir(linha, cVal, fValor->IsNull() ? QString() : vlrPag.Formatar(2, false));
    Definir(linha, cValJur, paga ? vlrDif.Formatar(2, false) : QStringLiteral("0"));
    Definir(linha, cValTot, fValor->IsNull() ? QStringLiteral("0") : linhaTotal.Formatar(2, false));
    Definir(linha, cVct, DataRelPagar(fDatVen));
    Definir(linha, cPag, PagoRelPagar(fPag));
    Definir(linha, cPgt, DataRelPagar(fDatPag));
    Definir(linha, cCat, fCat->AsString().trimmed());
    Definir(linha, cObs, fObs->AsString().trimmed());
    Definir(linha, cRecDup, fRecDup->AsInteger() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"));
    Definir(linha, cLot, imoveis.value(pagar));
    Definir(linha, cCodPar, fCodPar->AsString().trimmed());
    Definir(linha, cCodFor, fCodFor->AsString().trimmed());
    Definir(linha, cDatEmi, DataRelPagar(fDatEmi));
    linha.atrasada = Atrasada(linha.celulas[Coluna(cVct)], linha.celulas[Coluna(cPag)], hoje);
    if (!fValor->IsNull()) total += linhaTotal;
    if (!fPag->IsNull() && fPag->AsInteger() == 2) abatido += vlrPag;
  }
  eTot->setText(total.Formatar(2, false));
  eVlrAba->setText(abatido == Decimal() ? QString() : abatido.Formatar(2));
}

// Unreconciled issued cheques as rows of their own ("Cheque Emitido").
void TRelPagar::AcrescentarCheques(std::vector<LinhaRelPagar>& linhas) {
  QString sql = QStringLiteral(
      "select max(pagar.codfor), max(forneced.raz) as raz, chemi.ch, chemi.datpre, chemi.vlr from chemi "
      "left join chxpag on chxpag.codcc = chemi.codcc and chxpag.ch = chemi.ch "
      "left join parpag on parpag.cod = chxpag.codparpag left join pagar on pagar.cod = parpag.codpag "
      "left join forneced on forneced.cod = pagar.codfor left join cc on cc.cod = chemi.codcc "
      "where chemi.con = 0");
  QVariantList valores;
  if (ValidarData(eDatIniVct->text()) && ValidarData(eDatFinVct->text())) {
    sql += QStringLiteral(" and chemi.datpre between $1 and $2");
    valores << ConverterData(eDatIniVct->text()) << ConverterData(eDatFinVct->text());
  }
  sql += QStringLiteral(" group by chemi.codcc, chemi.ch, chemi.datpre, chemi.vlr order by chemi.datpre");
  const ResultadoPg r = ExecutarMeu(sql, valores);
  Decimal total = ConverterMoeda(eTot->text());
  for (int i = 0; i < r.Linhas(); ++i) {
    LinhaRelPagar& linha = NovaLinha(linhas);
    const Decimal valor = DecimalEm(r, i, 4);
    Definir(linha, cCod, QStringLiteral("0"));
    Definir(linha, cFor, TextoEm(r, i, 1).trimmed());
    Definir(linha, cDoc, TextoEm(r, i, 2).trimmed());
    Definir(linha, cVal, valor.Formatar(2, false));
    Definir(linha, cValJur, QStringLiteral("0"));
    Definir(linha, cValTot, valor.Formatar(2, false));
    Definir(linha, cVct, QDate::fromString(TextoEm(r, i, 3), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    Definir(linha, cObs, QStringLiteral("Cheque Emitido"));
    total += valor;
  }
  eTot->setText(total.Formatar(2, false));
}

void TRelPagar::Ordenar(std::vector<LinhaRelPagar>& linhas) const {
  if (linhas.size() < 2) return;
  QList<int> chaves;
  switch (cbOrd->currentIndex()) {
    case 1: chaves = {Coluna(cFor), Coluna(cVct)}; break;
    case 2: chaves = {Coluna(cPgt), Coluna(cFor)}; break;
    case 3: chaves = {Coluna(cDatEmi), Coluna(cFor)}; break;
    default: chaves = {Coluna(cVct), Coluna(cFor)}; break;
  }
  QList<QStringList> textos;
  textos.reserve(static_cast<qsizetype>(linhas.size()));
  for (const LinhaRelPagar& l : linhas) textos << l.celulas;
  std::vector<LinhaRelPagar> ordenadas;
  ordenadas.reserve(linhas.size());
  for (int origem : OrdemLinhasGrade(textos, chaves, 0)) ordenadas.push_back(std::move(linhas[origem]));
  linhas.swap(ordenadas);
}

// The rows become the grid's cells, an overdue open row in red.
void TRelPagar::MostrarLinhas(const std::vector<LinhaRelPagar>& linhas) {
  s->setUpdatesEnabled(false);
  s->setRowCount(linhas.empty() ? 1 : static_cast<int>(linhas.size()));
  const int alinhadaDireita = Coluna(cValTot);
  const QBrush vermelho(Qt::red);   // one brush shared by every red cell
  for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
    const LinhaRelPagar& linha = linhas[l];
    for (int c = 0; c < linha.celulas.size(); ++c) {
      if (!(linha.preenchidas & (1u << c))) continue;
      auto* item = new QTableWidgetItem(linha.celulas[c]);
      if (c == alinhadaDireita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (linha.atrasada) item->setForeground(vermelho);
      s->setItem(l, c, item);
    }
  }
  s->setUpdatesEnabled(true);
}

LinhaRelPagar& TRelPagar::NovaLinha(std::vector<LinhaRelPagar>& linhas) {
  LinhaRelPagar& linha = linhas.emplace_back();
  linha.celulas.resize(kColunasRelPagar + 1);
  return linha;
}

void TRelPagar::Definir(LinhaRelPagar& linha, int chave, const QString& texto) const {
  const int coluna = Coluna(chave);
  linha.celulas[coluna] = texto;
  linha.preenchidas |= 1u << coluna;
}
