// The grid of the item dialog: the reference's variants offered for the
// typed colour (and grade or size), in size order; the size entry; the sets.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "foundation/sessao/opcoes_vendas.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/precos_item.h"

namespace {
void CorRotuloGrade(QLabel* l, bool certo) {
  l->setStyleSheet(certo ? QStringLiteral("color: black") : QStringLiteral("color: red"));
}

QString TextoCelulaGrade(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}
}  // namespace

void TmovInsPro::AdicionarColuna(int cod, const QString& tam, const QString& qua) {
  int c = sgQua->columnCount() - 1;
  if (!TextoCelulaGrade(sgQua, 0, c).isEmpty()) {
    sgQua->setColumnCount(++c + 1);
    for (int l = 0; l < 3; ++l) sgQua->setItem(l, c, new QTableWidgetItem);
  }
  sgQua->item(0, c)->setText(QString::number(cod));
  sgQua->item(1, c)->setText(tam);
  sgQua->item(2, c)->setText(qua);
  // The code and size rows look like the grid's fixed rows: only the
  // quantity row is typed into.
  for (int l = 0; l < 2; ++l) {
    sgQua->item(l, c)->setFlags(Qt::ItemIsEnabled);
    sgQua->item(l, c)->setBackground(sgQua->palette().color(QPalette::Button));
  }
  sgQua->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void TmovInsPro::RefazerGrade(bool forcar) {
  if (!forcar && !vLocalizar) return;
  vLocalizar = false;
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  const QString referencia = eCodMer->text().trimmed();
  if (Alterando) {
    if (const auto primeira = PrimeiraDaReferencia(referencia)) eMer->setText(primeira->mer);
    CorRotuloGrade(lTam, true);
  }
  sgQua->setColumnCount(1);
  for (int l = 0; l < 3; ++l) sgQua->setItem(l, 0, new QTableWidgetItem);
  lPadDis->clear();
  lTamDis->clear();
  sgQua->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QString quantidade = eQua->text();
  const bool porTamanho = pTam->isEnabled();
  if (leitor_ && !cbAlt->isChecked() && merAtual_ && merAtual_->codbar.trimmed() == referencia) {
    variantes_ = {*merAtual_};
    AdicionarColuna(merAtual_->cod, merAtual_->codtam, quantidade);
  } else {
    if (variantesDaBusca_ && variantesDaBusca_->referencia == referencia)
      variantes_ = std::move(variantesDaBusca_->todas);
    else
      variantes_ = VariantesDaReferencia(referencia);
    variantesDaBusca_.reset();
    const QString cor = empresa.CadMer_Padrao ? eCodPad->text().trimmed() : QString();
    const QString grade = eCodGra->text().trimmed();
    const QString tamanho = eTam->text().trimmed().toUpper();
    QString cores, tamanhos;
    const QString primeiroTamanho = variantes_.empty() ? QString() : variantes_.front().codtam;
    for (const VarianteItem& v : variantes_) {
      if (v.codtam == primeiroTamanho) cores += v.codpad + QLatin1Char(' ');
      if ((empresa.CadMer_Padrao ? v.codpad : QString()) != cor) continue;
      tamanhos += v.codtam + QLatin1Char(' ');
      if (porTamanho) {
        if (v.codtam.toUpper() == tamanho) AdicionarColuna(v.cod, v.codtam, quantidade);
      } else if (grade.isEmpty() || v.gra == grade) {
        AdicionarColuna(v.cod, v.codtam, pQua->isEnabled() ? quantidade : QString());
      }
    }
    lPadDis->setText(cores);
    lTamDis->setText(tamanhos);
  }
  bAdi->setEnabled(true);
  const VarianteItem* primeira = variantes_.empty() ? nullptr : &variantes_.front();
  if (TipMov == QLatin1String("CadPedSai") && mDesIte->toPlainText().isEmpty() && primeira)
    mDesIte->setPlainText(primeira->obsven);
  AtivarBanda(pDesIte, primeira && primeira->utiDes);
  // Altering, the caller names the item's variant without a look-up: it is
  // the grid's, so its price (the caller's) is kept instead of cleared.
  if (!merAtual_ && Alterando)
    for (const VarianteItem& v : variantes_)
      if (v.cod == TextoCelulaGrade(sgQua, 0, 0).toInt()) merAtual_ = v;
  if (merAtual_) {
    int coluna = 0;
    bool propor = true;
    if (eCodGra->text().trimmed().isEmpty()) {
      if (!eTam->text().trimmed().isEmpty()) {
        coluna = -1;
        for (int c = 0; c < sgQua->columnCount(); ++c)
          if (TextoCelulaGrade(sgQua, 1, c).toUpper() == eTam->text().trimmed().toUpper()) coluna = c;
        propor = coluna >= 0;
      } else if (sgQua->columnCount() > 1 && !merAtual_->gra.isEmpty()) {
        propor = false;
      }
    }
    const int cod = propor ? TextoCelulaGrade(sgQua, 0, coluna).toInt() : 0;
    if (cod > 0)
      ProporPreco(cod);
    else if (!propor)
      LimparPreco();
  } else {
    LimparPreco();
    bAdi->setEnabled(false);
  }
  PreencherConjuntos();
  OrdenarTamanhos();
  ArrumarBandas();
}

void TmovInsPro::OrdenarTamanhos() {
  const int n = sgQua->columnCount();
  if (n < 2) return;
  QStringList tamanhos;
  for (int c = 0; c < n; ++c) tamanhos << TextoCelulaGrade(sgQua, 1, c);
  const std::map<QString, int> ordem = OrdemDosTamanhos(tamanhos);
  struct ColunaGrade {
    QString chave;
    QStringList celulas;
  };
  std::vector<ColunaGrade> colunas;
  for (int c = 0; c < n; ++c) {
    const auto o = ordem.find(tamanhos[c]);
    const QString chave = o == ordem.end() ? QString() : QString::number(o->second).rightJustified(3, QLatin1Char('0'));
    colunas.push_back({chave, {TextoCelulaGrade(sgQua, 0, c), tamanhos[c], TextoCelulaGrade(sgQua, 2, c)}});
  }
  std::stable_sort(colunas.begin(), colunas.end(),
                   [](const ColunaGrade& a, const ColunaGrade& b) { return a.chave < b.chave; });
  for (int c = 0; c < n; ++c)
    for (int l = 0; l < 3; ++l) sgQua->item(l, c)->setText(colunas[c].celulas[l]);
}

void TmovInsPro::EntradaTamanho() {
  if (!pTam->isEnabled() || ocupado_) return;
  sgQua->item(1, 0)->setText(eTam->text());
  const auto v = VarianteDaReferencia(eCodMer->text().trimmed(), eCodPad->text(), eTam->text());
  if (v) {
    sgQua->item(0, 0)->setText(QString::number(v->cod));
    sgQua->item(2, 0)->setText(eQua->text());
    bAdi->setEnabled(true);
    ProporPreco(v->cod);
  } else {
    sgQua->item(0, 0)->setText(QString());
    sgQua->item(2, 0)->setText(QString());
    bAdi->setEnabled(false);
  }
  CorRotuloGrade(lTam, v.has_value());
}

void TmovInsPro::PreencherConjuntos() {
  if (pCon->isHidden()) return;
  for (int c = 0; c < sgQua->columnCount(); ++c) sgQua->item(2, c)->setText(QString());
  const QString segunda = eCodMer_n1->text().trimmed();
  if (segunda.isEmpty()) return;
  for (int c = 0; c < sgQua->columnCount(); ++c) {
    const int p = TextoCelulaGrade(sgQua, 0, c).toInt();
    if (p <= 0) continue;
    const auto r = VarianteDaReferencia(segunda, eCodPad->text(), TextoCelulaGrade(sgQua, 1, c));
    if (!r) continue;
    if (const auto q = QuantidadeConjunto(CodPedSai, p, r->cod)) sgQua->item(2, c)->setText(QString::number(*q));
  }
}

void TmovInsPro::MudouConjunto() {
  const QString segunda = eCodMer_n1->text().trimmed();
  if (segunda.isEmpty())
    eCon->clear();
  else if (const auto v = PrimeiraDaReferencia(segunda))
    eCon->setText(v->mer);
  else
    eCon->setText(QStringLiteral("não encontrado"));
  PreencherConjuntos();
}

void TmovInsPro::MudouCor() {
  const QString cor = eCodPad->text().trimmed();
  ePad->setText(NomeDaCor(cor));
  bool temCor = false;
  for (const VarianteItem& v : variantes_) temCor = temCor || v.codpad == cor;
  CorRotuloGrade(lPad, temCor);
  RefazerGrade(true);
  PrecoOperacao();
}

// A production transfer is valued at the operation's price on the
// reference's production product (empty when the product has none).
void TmovInsPro::PrecoOperacao() {
  if (!RegCli.Cadastro[EmpresaAtual].Producao || vCodOpePro.trimmed().isEmpty()) return;
  bool numero = false;
  const int operacao = vCodOpePro.trimmed().toInt(&numero);
  const int produto = RetornaMercadoriaFichaTecnica(eCodMer->text().trimmed());
  const ResultadoPg r =
      numero ? ExecutarMeu(QStringLiteral("select valuni from opeprome where codmerpro = $1 and codopepro = $2"
                                          " order by cod limit 1"),
                           {produto, operacao})
             : ResultadoPg();
  eVal->setText(r.Linhas() && !r.Nulo(0, 0)
                    ? FormatarValorItem(ForVal, Decimal::LerSimples(TextoEm(r, 0, 0)).value_or(Decimal())).trimmed()
                    : QString());
}

void TmovInsPro::MudouGrade() {
  RefazerGrade(true);
  if (pCon->isHidden())
    for (int c = 0; c < sgQua->columnCount(); ++c) sgQua->item(2, c)->setText(QString());
}

void TmovInsPro::ProporPreco(int codMer) {
  EntradaPrecoItem e;
  e.TipMov = TipMov;
  e.NumTab = NormalizarNumTab(NumTab);
  e.PorRea = PorRea;
  e.PorComPad = PorComPad;
  e.vMudValUni = vMudValUni;
  e.Alterando = Alterando;
  e.ValVenAtuAtual = eValVenAtu->text();
  e.CadReqMatValCus = CadReqMatValCus == 1;
  e.ForVal = ForVal;
  e.ForCus = ForCus;
  vValVenPro = false;
  if (e.Alterando && !e.ValVenAtuAtual.trimmed().isEmpty()) return;
  if (!colunasPreco_ || colunasPreco_->NumTab != e.NumTab) colunasPreco_ = ColunasDePreco(e.NumTab);
  // The look-up read the product's row a moment ago: its prices come from it.
  std::optional<ProdutoPrecoItem> daLinha;
  if (emBusca_ && merPosicionado_ == codMer) daLinha = PrecoDaLinhaDoProduto(*tMer, codMer, *colunasPreco_);
  const ProdutoPrecoItem produto = daLinha ? *daLinha : PrecoDoProduto(codMer, *colunasPreco_);
  bool tabela = false;
  std::optional<LinhaTabelaPrecoItem> linha;
  if (!produto.ValVenColuna) {
    tabela = TabelaPrecoExiste(e.NumTab);
    if (tabela) linha = LinhaTabelaPrecoDe(e.NumTab, codMer);
  }
  const PropostaPrecoItem r = ProporPrecoItem(e, produto, tabela, linha);
  ValVen = r.ValVen;
  vValVenPro = r.vValVenPro;
  ePorCom->setText(r.ePorCom);
  eValCus->setText(r.eValCus);
  // An item priced as the one before changes no text: the unit value
  // follows the proposal all the same.
  const bool mesmoTexto = eValVenAtu->text() == r.eValVenAtu;
  eValVenAtu->setText(r.eValVenAtu);
  if (mesmoTexto) MudouValorAtual();
  if (r.eValHabilitado) eVal->setEnabled(*r.eValHabilitado);
  for (const VarianteItem& v : variantes_)
    if (v.cod == codMer) merAtual_ = v;
  PosicionarMercadoria(codMer);
  bAdi->setEnabled(true);
  if (pValVenTab->isEnabled()) {
    const QSignalBlocker bloqueio(cbValVen);
    cbValVen->clear();
    for (const Decimal& p : PrecosTabelasUmACinco(codMer)) cbValVen->addItem(FormatarValorItem(QStringLiteral("%10n"), p));
  }
}

void TmovInsPro::LimparPreco() {
  eValVenAtu->clear();
  ValVen = Decimal();
  ePorCom->clear();
  eValCus->clear();
}
