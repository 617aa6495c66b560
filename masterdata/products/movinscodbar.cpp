#include "business/quadro.h"
#include "masterdata/products/movinscodbar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "masterdata/products/opcoes_produto.h"
#include "ui_movinscodbar.h"

namespace {
constexpr int PrimeiraColunaTamanho = 2;

QTableWidgetItem* CelulaFixaCodBar(const QString& texto) {
  auto* item = new QTableWidgetItem(texto);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}
}  // namespace

TmovInsCodBar::TmovInsCodBar(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovInsCodBar ui;
  ui.setupUi(this);
  sg = ui.sg;
  sg->setProperty("FixedRows", 1);
  sg->horizontalHeader()->hide();
  sg->verticalHeader()->hide();
  OnShow = [this](TForm&) { Preencher(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    GravarCodigos();
    SalvarEstadoFormulario(f, acao);
  };
  // Enter goes to the next size; from the last, to the first size of the
  // next colour.
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) {
    if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter) || !sg->hasFocus()) return;
    int linha = sg->currentRow(), coluna = sg->currentColumn() + 1;
    if (coluna >= sg->columnCount()) {
      coluna = PrimeiraColunaTamanho;
      linha = qMin(linha + 1, sg->rowCount() - 1);
    }
    sg->setCurrentCell(linha, coluna);
    tecla = 0;
  };
}

int TmovInsCodBar::Variante(int linha, int coluna) const {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from mercador where codbar = $1 and coalesce(trim(codpad), '') = $2 "
                     "and coalesce(trim(codtam), '') = $3 order by cod limit 1"),
      {vCodBar.trimmed(), vCores[linha - 1].first.trimmed(), vTamanhos[coluna - PrimeiraColunaTamanho].trimmed()});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

QString TmovInsCodBar::CodigoDaVariante(int codMer) const {
  const ResultadoPg r =
      eanProprio_ ? ExecutarMeu(QStringLiteral("select codean from mercador where cod = $1"), {codMer})
                  : ExecutarMeu(QStringLiteral("select codbar from mercodbar where codmer = $1 order by cod limit 1"),
                                {codMer});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

void TmovInsCodBar::Preencher() {
  eanProprio_ = UsaCodEanProprio();
  sg->clear();
  sg->setRowCount(static_cast<int>(vCores.size()) + 1);
  sg->setColumnCount(static_cast<int>(vTamanhos.size()) + PrimeiraColunaTamanho);
  sg->setColumnWidth(0, 50);
  sg->setColumnWidth(1, 180);
  sg->setItem(0, 0, CelulaFixaCodBar(QString()));
  sg->setItem(0, 1, CelulaFixaCodBar(QString()));
  for (int c = 0; c < vTamanhos.size(); ++c) {
    sg->setColumnWidth(c + PrimeiraColunaTamanho, 128);
    sg->setItem(0, c + PrimeiraColunaTamanho, CelulaFixaCodBar(vTamanhos[c]));
  }
  sgOri.assign(sg->rowCount(), QStringList());
  variantes_.assign(sg->rowCount(), std::vector<int>(sg->columnCount(), 0));
  for (int l = 1; l < sg->rowCount(); ++l) {
    sg->setItem(l, 0, CelulaFixaCodBar(vCores[l - 1].first));
    sg->setItem(l, 1, CelulaFixaCodBar(vCores[l - 1].second));
    sgOri[l] = QStringList(sg->columnCount());
    for (int c = PrimeiraColunaTamanho; c < sg->columnCount(); ++c) {
      variantes_[l][c] = Variante(l, c);
      sgOri[l][c] = variantes_[l][c] ? CodigoDaVariante(variantes_[l][c]) : QString();
      sg->setItem(l, c, new QTableWidgetItem(sgOri[l][c]));
    }
  }
  if (sg->rowCount() > 1 && sg->columnCount() > PrimeiraColunaTamanho) sg->setCurrentCell(1, PrimeiraColunaTamanho);
}

bool TmovInsCodBar::GravarCelula(int codMer, const QString& original, const QString& codigo) {
  if (eanProprio_) {
    ExecutarMeu(QStringLiteral("update mercador set codean = $1 where cod = $2"), {codigo, codMer});
    return true;
  }
  if (codigo.isEmpty()) {
    ExecutarMeu(QStringLiteral("delete from mercodbar where cod = (select cod from mercodbar where codmer = $1 "
                               "order by cod limit 1)"),
                {codMer});
    return true;
  }
  const ResultadoPg doOriginal =
      ExecutarMeu(QStringLiteral("select cod from mercodbar where codbar = $1 order by cod limit 1"), {original});
  if (!original.isEmpty() && doOriginal.Linhas() > 0) {
    const int cod = InteiroEm(doOriginal, 0, 0);
    if (InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from mercodbar where codbar = $1 and cod <> $2"),
                              {codigo, cod}),
                  0, 0) > 0)
      return false;
    ExecutarMeu(QStringLiteral("update mercodbar set codbar = $1, codmer = $2 where cod = $3"), {codigo, codMer, cod});
    return true;
  }
  // Held by another variant: the code moves here.
  if (ExecutarMeu(QStringLiteral("update mercodbar set codmer = $1 where cod = (select cod from mercodbar "
                                 "where codbar = $2 order by cod limit 1)"),
                  {codMer, codigo})
          .Afetadas() == 0)
    ExecutarMeu(QStringLiteral("insert into mercodbar (codbar, codmer) values ($1, $2)"), {codigo, codMer});
  return true;
}

void TmovInsCodBar::GravarCodigos() {
  if (sgOri.empty()) return;
  QStringList recusados;   // the texts of the messages
  TransacaoGuarda transacao;
  for (int l = 1; l < sg->rowCount(); ++l)
    for (int c = PrimeiraColunaTamanho; c < sg->columnCount(); ++c) {
      const QString codigo = sg->item(l, c) ? sg->item(l, c)->text().trimmed() : QString();
      if (!variantes_[l][c] || codigo == sgOri[l][c]) continue;
      PontoSalvamento ponto;
      try {
        if (GravarCelula(variantes_[l][c], sgOri[l][c], codigo))
          ponto.Confirmar();
        else
          recusados << QStringLiteral("Código já existe|") + codigo;
      } catch (const EDatabaseError& e) {
        recusados << codigo + QStringLiteral("||Mensagem:|") + TextoDaFalha(e);
      }
    }
  transacao.Confirmar();
  sgOri.clear();
  // Nobody waits on a message while the transaction is open.
  for (const QString& texto : recusados) ExibirMensagem(QStringLiteral("Erro ao confirmar codbar"), texto, 1, 1);
}
