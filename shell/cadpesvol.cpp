// The states with mandatory weight and volume.
#include "shell/cadpesvol.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "ui_cadpesvol.h"

namespace {
enum ColunaPesVol { ColEstado = 0, ColUf = 1, ColPesVol = 2 };
}  // namespace

TCadPesVol::TCadPesVol(QWidget* dono) : TForm(dono) {
  Ui::TCadPesVol ui;
  ui.setupUi(this);
  DBGrid1 = ui.DBGrid1;
  bSalvar = ui.bSalvar;
  lSalvar = ui.lSalvar;
  connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int) { GradeClique(linha); });
  connect(bSalvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
  PrepararFormulario(*this);
  Carregar();
}

void TCadPesVol::Carregar() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral(
      "select estado.cod, estado.est, exists (select 1 from pesvolobr where pesvolobr.codest = estado.cod "
      "and pesvolobr.obr = 1) as pesvol from estado order by estado.cod");
  q.Open();
  DBGrid1->setRowCount(0);
  for (q.First(); !q.Eof(); q.Next()) {
    const int linha = DBGrid1->rowCount();
    DBGrid1->insertRow(linha);
    auto* estado = new QTableWidgetItem(q.FieldByName(QStringLiteral("est"))->AsString().trimmed());
    auto* uf = new QTableWidgetItem(q.FieldByName(QStringLiteral("cod"))->AsString().trimmed());
    // The mark is drawn as a check box; the click on the row turns it over.
    auto* marca = new QTableWidgetItem();
    for (QTableWidgetItem* item : {estado, uf, marca}) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    marca->setCheckState(q.FieldByName(QStringLiteral("pesvol"))->AsBoolean() ? Qt::Checked : Qt::Unchecked);
    DBGrid1->setItem(linha, ColEstado, estado);
    DBGrid1->setItem(linha, ColUf, uf);
    DBGrid1->setItem(linha, ColPesVol, marca);
  }
}

void TCadPesVol::GradeClique(int linha) {
  QTableWidgetItem* marca = DBGrid1->item(linha, ColPesVol);
  if (!marca) return;
  marca->setCheckState(marca->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  lSalvar->clear();
}

void TCadPesVol::SalvarClick() {
  TransacaoGuarda transacao;
  for (int linha = 0; linha < DBGrid1->rowCount(); ++linha) {
    const QString uf = DBGrid1->item(linha, ColUf)->text();
    const int obr = DBGrid1->item(linha, ColPesVol)->checkState() == Qt::Checked ? 1 : 0;
    if (Conexao->ExecSQL(QStringLiteral("update pesvolobr set obr = $1 where codest = $2"), {obr, uf}) == 0)
      Conexao->ExecSQL(QStringLiteral("insert into pesvolobr (codest, obr) values ($1, $2)"), {uf, obr});
  }
  transacao.Confirmar();
  lSalvar->setText(QStringLiteral("Alterações Salvas"));
}
