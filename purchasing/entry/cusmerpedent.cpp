#include "purchasing/entry/cusmerpedent.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "masterdata/prices/movatuval.h"
#include "purchasing/entry/custo_compra.h"
#include "purchasing/entry/formatos_compra.h"
#include "ui_cusmerpedent.h"

TmovCusMerPedEnt::TmovCusMerPedEnt(QWidget* dono) : TForm(dono) {
  Ui::TmovCusMerPedEnt ui;
  ui.setupUi(this);
  sg = ui.sg, sgEst = ui.sgEst, lEst = ui.lEst, bCon = ui.bCon, bCan = ui.bCan;
  vForVal = FormatoCompra(LerTabelaConfig(QStringLiteral("ForValCom"), QStringLiteral("6.2")));
  assistido_ = LerTabelaConfig(QStringLiteral("CustoMedioAssistido"), QStringLiteral("0")) == QStringLiteral("1");
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  PrepararFormulario(*this);
}

bool TmovCusMerPedEnt::CustoMedio() const { return UsaCusMed || assistido_; }

void TmovCusMerPedEnt::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (!preenchido_) Preencher();
}

// Rows per reference and colour, a column per size (from 4).
void TmovCusMerPedEnt::MontarGrade() {
  const ResultadoPg linhas = ExecutarMeu(
      QStringLiteral("select distinct mercador.codbar, mercador.mer, padmer.cod, padmer.padmer from itepeden "
                     "left join mercador on mercador.cod = itepeden.codmer left join padmer on padmer.cod = mercador.codpad "
                     "where itepeden.codped = $1 order by mercador.codbar, padmer.padmer"),
      {codped});
  const ResultadoPg tamanhos = ExecutarMeu(
      QStringLiteral("select distinct mercador.codtam, tamanho.ord from itepeden left join mercador on mercador.cod = "
                     "itepeden.codmer left join tamanho on tamanho.tam = mercador.codtam where itepeden.codped = $1 "
                     "order by tamanho.ord"),
      {codped});
  sg->clear();
  sg->setRowCount(linhas.Linhas() + 1);
  sg->setColumnCount(tamanhos.Linhas() + 4);
  const QStringList titulos{QStringLiteral("Ref"), QStringLiteral("Produto"), QStringLiteral("Cod. Cor"), QStringLiteral("Cor")};
  for (int c = 0; c < 4; ++c) DefinirCelula(sg, 0, c, titulos[c]);
  DefinirCelula(sg, 0, 4, QStringLiteral("Vlr Custo"));
  for (int t = 0; t < tamanhos.Linhas(); ++t)
    if (!TextoEm(tamanhos, t, 0).trimmed().isEmpty()) DefinirCelula(sg, 0, 4 + t, TextoEm(tamanhos, t, 0).trimmed());
  for (int l = 0; l < linhas.Linhas(); ++l)
    for (int c = 0; c < 4; ++c) DefinirCelula(sg, l + 1, c, TextoEm(linhas, l, c).trimmed());
  // Row 0 and columns 0 to 3 are fixed.
  for (int l = 0; l < sg->rowCount(); ++l)
    for (int c = 0; c < sg->columnCount(); ++c)
      if (QTableWidgetItem* i = sg->item(l, c); i && (l == 0 || c < 4)) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
  const bool cor = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  sg->setColumnWidth(1, cor ? 200 : 100);
  sg->setColumnWidth(2, cor ? 50 : 0);
  sg->setColumnWidth(3, cor ? 120 : 0);
  sg->setColumnHidden(2, !cor);
  sg->setColumnHidden(3, !cor);
}

void TmovCusMerPedEnt::Preencher() {
  preenchido_ = true;
  if (assistido_) {
    ExibirMensagem(QStringLiteral("CUIDADO ao usar custo médio"),
                   QStringLiteral("Não use mais de uma vez em cada compra|Lançe a compra assim que os produtos chegarem|"
                                  "Aplique o custo logo após lançar a compra"),
                   4, 1);
    const ResultadoPg locais = ExecutarMeu(QStringLiteral(
        "select distinct iteest.codest, coalesce(categori.cat, '') from iteest left join categori on categori.codest = "
        "iteest.codest order by 1"));
    sgEst->setRowCount(locais.Linhas());
    sgEst->setColumnCount(2);
    sgEst->setHorizontalHeaderLabels({QStringLiteral("Estoque"), QStringLiteral("Empresa")});
    for (int l = 0; l < locais.Linhas(); ++l)
      for (int c = 0; c < 2; ++c) DefinirCelula(sgEst, l, c, TextoEm(locais, l, c).trimmed());
    sgEst->setVisible(true);
    lEst->setVisible(true);
  }
  MontarGrade();
  const Decimal fator = FatorCustoDaCompra(codped);
  for (int c = 4; c < sg->columnCount(); ++c)
    for (int l = 1; l < sg->rowCount(); ++l)
      if (!ProporCusto(l, c, fator)) {
        bCon->setEnabled(false);
        return;
      }
}

bool TmovCusMerPedEnt::ProporCusto(int linha, int coluna, const Decimal& fator) {
  const QString ref = Celula(sg, linha, 0).trimmed(), cor = Celula(sg, linha, 2).trimmed(), tam = Celula(sg, 0, coluna).trimmed();
  const ResultadoPg item = ExecutarMeu(
      QStringLiteral("select i.cod, i.qua, i.val, m.cod, coalesce(m.valcus, 0) from itepeden i join mercador m on m.cod = "
                     "i.codmer where i.codped = $1 and coalesce(trim(m.codbar), '') = $2 and coalesce(m.codpad::text, '') = $3 "
                     "and coalesce(trim(m.codtam), '') = $4 order by i.cod limit 1"),
      {codped, ref, cor, coluna == 4 && tam == QStringLiteral("Vlr Custo") ? QString() : tam});
  if (item.Linhas() == 0) return true;
  const Decimal qua = DecimalEm(item, 0, 1);
  const Decimal proposto =
      CustoPropostoCompra(DecimalEm(item, 0, 2), fator, ImpostoUnitarioItemCompra(InteiroEm(item, 0, 0), qua));
  QString texto = FormatarNumeroCompra(vForVal, proposto);
  if (CustoMedio()) {
    Decimal antes;
    if (!EstoqueAntes(InteiroEm(item, 0, 3), ref, qua, antes)) return false;
    texto = FormatarNumeroCompra(QStringLiteral("%n"),
                                 CustoMedioCompra(ConverterMoeda(texto), qua, DecimalEm(item, 0, 4), antes));
  }
  DefinirCelula(sg, linha, coluna, texto);
  return true;
}

// The stock summed over the locations (each negative one asked about), less
// the purchase's quantity; false after a "Não".
bool TmovCusMerPedEnt::EstoqueAntes(int codMer, const QString& ref, const Decimal& qua, Decimal& antes) {
  const ResultadoPg locais = ExecutarMeu(
      QStringLiteral("select e.codest, coalesce(e.estest, 0), coalesce((select c.cat from categori c where c.codest = "
                     "e.codest order by c.cod limit 1), '') from iteest e where e.codmer = $1 order by e.codest"),
      {codMer});
  Decimal soma;
  for (int l = 0; l < locais.Linhas(); ++l) {
    const Decimal est = DecimalEm(locais, l, 1);
    if (est < Decimal() &&
        ExibirMensagem(QStringLiteral("Estoque negativo"),
                       QStringLiteral("O produto ") + ref + QStringLiteral(" está negativo no estoque ") + TextoEm(locais, l, 0) +
                           u'-' + TextoEm(locais, l, 2).trimmed() + QStringLiteral(". Deseja continuar assim mesmo"),
                       2, 2) != 1)
      return false;
    soma += est;
  }
  antes = soma - qua;
  return antes >= Decimal() ||
         ExibirMensagem(QStringLiteral("Estoque negativo"),
                        QStringLiteral("O produto ") + ref +
                            QStringLiteral(" estava com estoque negativo antes da compra. Deseja continuar assim mesmo?"),
                        2, 2) == 1;
}

void TmovCusMerPedEnt::Confirmar() {
  if (ExibirMensagem(QStringLiteral("Alterar Custo de Mercadorias"), QStringLiteral("Confirma alteração do Custo"), 2, 2) != 1)
    return;
  QList<CustoProduto> custos;
  for (int c = 4; c < sg->columnCount(); ++c)
    for (int l = 1; l < sg->rowCount(); ++l) {
      const QString valor = Celula(sg, l, c).trimmed();
      if (valor.isEmpty()) continue;
      const QString ref = Celula(sg, l, 0).trimmed(), cor = Celula(sg, l, 2).trimmed(), tam = Celula(sg, 0, c).trimmed();
      const ResultadoPg m = ExecutarMeu(
          QStringLiteral("select cod from mercador where coalesce(trim(codbar), '') = $1 and coalesce(codpad::text, '') = $2 "
                         "and coalesce(trim(codtam), '') = $3 order by cod limit 1"),
          {ref, cor, c == 4 && tam == QStringLiteral("Vlr Custo") ? QString() : tam});
      if (m.Linhas() == 0) continue;
      custos.append({InteiroEm(m, 0, 0), ConverterMoeda(valor),
                     QStringLiteral("Ref: ") + ref + QStringLiteral(" Cor: ") + Celula(sg, l, 3).trimmed() +
                         QStringLiteral(" Tamanho: ") + tam});
    }
  GravarCustosCompra(custos, [](const CustoProduto& c) {
    ExibirMensagem(QStringLiteral("Erro ao alterar custo"), c.Descricao, 1, 1);
  });
  ExibirMensagem(QStringLiteral("Alterar Custo de Mercadorias"), QStringLiteral("Alteração concluída"), 4, 1);
  if (RecalculoCustoOcupado()) {
    QProgressDialog espera(QStringLiteral("O sistema está corrigindo os valores de custo dos produtos alterados"),
                           QStringLiteral("Cancelar"), 0, 0, this);
    espera.setWindowTitle(QStringLiteral("Aguarde"));
    espera.show();
    // Costs already written stay whatever the wait's end.
    EsperarRecalculoCustoCompra([] { return RecalculoCustoOcupado(); },
                                [&espera] {
                                  QApplication::processEvents();
                                  return !espera.wasCanceled();
                                });
  }
  SetModalResult(mrOk);
}
