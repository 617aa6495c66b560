// The sale contract form's property: choosing it, confirming it, the cash
// value and the development's price table.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/geral/busca_codigo.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/contracts/movnovcon_valores.h"

namespace {

QString TextoDataImovelContrato(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// "% Imóvel" as a whole number from 1 to 99 (the firm's part of it).
bool ParteInteiraDaFirma(const QString& texto) {
  int v = 0;
  return LerInteiro(texto.trimmed(), v) && v >= 1 && v <= 99;
}

QTableWidgetItem* CelulaTabelaPreco(const QString& texto) {
  auto* c = new QTableWidgetItem(texto);
  c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return c;
}

}  // namespace

void tMovNovCon::ImovelMudou() {
  if (vImovelConfirmado) return;
  const QString texto = eCodDesImo->text().trimmed();
  int cod = 0;
  if (texto.isEmpty() || !LerInteiro(texto, cod) || cod <= 0) {
    bCon->setEnabled(false);
    if (!texto.isEmpty()) LimparImovel();
    return;
  }
  OferecerImovel(cod);
}

// An unknown code leaves nothing of the property shown before, so that
// no contract can be confirmed on a code that names no property.
void tMovNovCon::LimparImovel() {
  bCon->setEnabled(false);
  lSit->setText(QStringLiteral("Não Encontrado"));
  for (QLineEdit* e : {eDesImo, eData, eQua, eCodLot, eLot, eVlrTotImo, eValPorImo, eValTotVis}) e->clear();
  vValPorImo = Decimal();
  vSemValor = false;
  vTabPre.clear();
  gTabPre->setRowCount(0);
  pTabPre->setVisible(false);
}

void tMovNovCon::OferecerImovel(int cod) {
  const std::optional<ImovelContratoVenda> im = LerImovelContratoVenda(cod);
  if (!im) {
    LimparImovel();
    return;
  }
  pcPar->setTabVisible(pcPar->indexOf(tsBal), im->usaBal);
  eData->setText(im->dat);
  eQua->setText(im->qua);
  eCodLot->setText(im->codLot != 0 ? QString::number(im->codLot) : QString());
  LoteamentoMudou();
  eDesImo->setText(im->desImo);
  const tSitImo situacao = VerificarSituacaoImovel(cod, 1, false);
  lSit->setText(situacao.situacao);
  if (!situacao.disponivel) {
    bCon->setEnabled(false);
    return;
  }
  bCon->setEnabled(true);
  if (!pCon->isHidden()) SugerirNumeroContrato();
  const Decimal inteiro = ArredondarValor(im->porCom).Arredondar(0);
  ePorImo->setText(inteiro != Decimal() ? inteiro.Formatar(0, false) : QStringLiteral("100"));
  vSemValor = im->valImo == Decimal();
  eVlrTotImo->setText(vSemValor ? QString() : TextoMoeda(im->valImo));
  vValPorImo = ArredondarValor(im->valImo / Decimal(100) * ConverterMoeda(ePorImo->text()));
  eValPorImo->setText(TextoMoeda(vValPorImo));
  eDatInc->setText(TextoDataImovelContrato(Relogio::Hoje()));
  PreencherCorretoresDoImovel(cod);
  AbrirTabelaPreco(im->codLot);
  Entradas->Campo(0, QStringLiteral("eDatParEnt"))->setText(TextoDataImovelContrato(Relogio::Hoje()));
  const Decimal vista = ParteInteiraDaFirma(ePorImo->text())
                            ? ArredondarValor(ConverterMoeda(ePorImo->text()) * im->valImo / Decimal(100))
                            : im->valImo;
  eValTotVis->setText(TextoMoeda(vista));
}

// The development's name beside its code.
void tMovNovCon::LoteamentoMudou() {
  if (eCodLot->text().trimmed().isEmpty())
    eLot->clear();
  else
    BuscarDescricaoCodigo(QStringLiteral("loteamen"), QStringLiteral("cod"), eCodLot, QStringLiteral("lot"));
}

// One more than the development's highest sale contract.
void tMovNovCon::SugerirNumeroContrato() {
  const qint64 maior = MaiorContratoLoteamento(eCodLot->text(), true);
  eCodCon->setText(QString::number(maior != 0 ? maior + 1 : PrimeiroContratoLoteamento(eCodLot->text())));
}

// The property's canvassers become its brokers: row 1, then new rows.
void tMovNovCon::PreencherCorretoresDoImovel(int cod) {
  const QList<int> angariadores = AngariadoresImovel(cod);
  for (int i = 0; i < angariadores.size(); ++i) {
    QWidget* linha = i == 0 ? Corretores->Linhas().first() : Corretores->Inserir();
    Corretores->Campo(linha, QStringLiteral("eCodFor"))->setText(QString::number(angariadores[i]));
  }
}

void tMovNovCon::AbrirTabelaPreco(int codLot) {
  vTabPre = TabelaPrecoLoteamento(codLot);
  gTabPre->clear();
  gTabPre->setColumnCount(6);
  gTabPre->setHorizontalHeaderLabels({QStringLiteral("%Entrada"), QStringLiteral("%Parcela"),
                                      QStringLiteral("Nº Parcelas"), QStringLiteral("%Balão"),
                                      QStringLiteral("Nº Balões"), QStringLiteral("Juros")});
  gTabPre->setRowCount(vTabPre.size());
  for (int i = 0; i < vTabPre.size(); ++i) {
    const LinhaTabelaPreco& t = vTabPre[i];
    gTabPre->setItem(i, 0, CelulaTabelaPreco(t.porEnt.Formatar(2, false)));
    gTabPre->setItem(i, 1, CelulaTabelaPreco(t.porPar.Formatar(2, false)));
    gTabPre->setItem(i, 2, CelulaTabelaPreco(QString::number(t.numPar)));
    gTabPre->setItem(i, 3, CelulaTabelaPreco(t.porBal.Formatar(2, false)));
    gTabPre->setItem(i, 4, CelulaTabelaPreco(QString::number(t.numBal)));
    gTabPre->setItem(i, 5, CelulaTabelaPreco(t.jurMes.Formatar(2, false)));
  }
  gTabPre->resizeColumnsToContents();
  if (!vTabPre.isEmpty()) gTabPre->setCurrentCell(0, 0);
  pTabPre->setVisible(vTabPre.size() >= 2);
}

void tMovNovCon::ConfirmaClick() {
  vImovelConfirmado = true;
  eCodDesImo->setReadOnly(true);
  bCon->setEnabled(false);
  for (QWidget* w : vPaineisContrato) w->setEnabled(true);
  if (!vTabPre.isEmpty()) AplicarTabelaPreco(qMax(0, gTabPre->currentRow()));
}

// A property without a value of its own, or a user allowed to, takes the
// cash value as the property's value and the firm's share; then the cash
// value becomes entry 1, a single entry.
void tMovNovCon::ValorVistaMudou() {
  if (vSemValor || DireitoContrato(QStringLiteral("MovNovCon.AltValVisImo"))) {
    eVlrTotImo->setText(eValTotVis->text());
    vValPorImo = ConverterMoeda(eValTotVis->text());
    eValPorImo->setText(TextoMoeda(vValPorImo));
  }
  if (eValTotVis->text().trimmed().isEmpty()) return;
  Entradas->Campo(0, QStringLiteral("eQuaPreEnt"))->setText(QStringLiteral("1"));
  Entradas->Campo(0, QStringLiteral("eValPreEnt"))->setText(eValTotVis->text());
}

void tMovNovCon::AplicarTabelaPreco(int linha) {
  if (linha < 0 || linha >= vTabPre.size()) return;
  const LinhaTabelaPreco& t = vTabPre[linha];
  const Decimal valorImovel = ConverterMoeda(eVlrTotImo->text());
  const Decimal entrada = ArredondarValor(valorImovel * t.porEnt / Decimal(100));
  Entradas->Campo(0, QStringLiteral("eValPreEnt"))->setText(TextoMoeda(entrada));
  const Decimal financiado = ArredondarValor(valorImovel * t.porPar / Decimal(100));
  const Decimal parcela = CalcularValorParcela(t.numPar, QStringLiteral("PRICE"), financiado, t.jurMes);
  if (parcela > Decimal()) Parcelas->Campo(0, QStringLiteral("eValPre"))->setText(TextoMoeda(parcela));
  Parcelas->Campo(0, QStringLiteral("eQuaPre"))->setText(QString::number(t.numPar));
}
