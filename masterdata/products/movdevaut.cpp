#include "masterdata/products/movdevaut.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "ui_movdevaut.h"

namespace {
const QString TituloInserirDevAut = QStringLiteral("Inserir");
const QString TituloAlterarDevAut = QStringLiteral("Alterar");

// The first product of the reference: code, name and unit.
ResultadoPg InsumoDevAut(const QString& referencia) {
  return ExecutarMeu(QStringLiteral("select cod, mer, uni from mercador where codbar = $1 order by cod limit 1"),
                     {referencia.trimmed()});
}

void ColunaDevAut(Consulta& q, const char* campo, const QString& titulo, int largura = 0) {
  TField* f = q.FieldByName(QString::fromLatin1(campo));
  f->DisplayLabel = titulo;
  if (largura > 0) f->DisplayWidth = largura;
}

// The list columns; the product's name as wide as the dictionary declares it.
void ColunasDevAut(Consulta& q) {
  for (const auto& f : q.Fields()) f->Visible = false;
  const QString tipoMer = LeituraDicionario().Tipo(QStringLiteral("mercador"), QStringLiteral("mer"));
  const int largura = tipoMer.section(u'(', 1).section(u')', 0, 0).toInt();
  ColunaDevAut(q, "codbar", QStringLiteral("Referência"), 13);
  ColunaDevAut(q, "mer", QStringLiteral("Insumo"), largura);
  ColunaDevAut(q, "uni", QStringLiteral("Uni"));
  ColunaDevAut(q, "qua", QStringLiteral("Qtde"));
  q.FieldByName(QStringLiteral("qua"))->DisplayFormat = QStringLiteral("0.0000");
  for (const char* campo : {"codbar", "mer", "uni", "qua"}) q.FieldByName(QString::fromLatin1(campo))->Visible = true;
}
}  // namespace

TmovDevAut::TmovDevAut(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  qDevAut = new Consulta(this);
  qDevAut->setObjectName(QStringLiteral("qDevAut"));
  qDevAut->setTag(1);   // opened on show, for vCodMer
  qDevAut->SQL << QStringLiteral(
      "select devaut.cod, devaut.codmermas, devaut.codmersla, devaut.qua, mercador.codbar, mercador.mer, "
      "mercador.uni from devaut left join mercador on mercador.cod = devaut.codmersla "
      "where devaut.codmermas = :CodMer order by devaut.cod");
  dsDevAut = new TDataSource(this);
  dsDevAut->setObjectName(QStringLiteral("dsDevAut"));
  dsDevAut->SetDataSet(qDevAut);

  Ui::TmovDevAut ui;
  ui.setupUi(this);
  DBGrid1 = ui.DBGrid1;
  bIns = ui.bIns;
  bAlt = ui.bAlt;
  bExc = ui.bExc;
  bFec = ui.bFec;
  pIns = ui.pIns;
  lTit = ui.lTit;
  eCodBar = ui.eCodBar;
  lMer = ui.lMer;
  lUni = ui.lUni;
  eQua = ui.eQua;
  bCom = ui.bCom;
  bCan = ui.bCan;
  pIns->hide();

  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bAlt, &QPushButton::clicked, this, [this] { bAltClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bFec, &QPushButton::clicked, this, [this] { Close(); });
  connect(bCom, &QPushButton::clicked, this, [this] { bComClick(); });
  connect(bCan, &QPushButton::clicked, this, [this] { bCanClick(); });
  connect(eCodBar, &QLineEdit::textChanged, this, [this] { MostrarInsumo(); });
  OnShow = [this](TForm&) { AbrirLista(); };
  PrepararFormulario(*this);
}

void TmovDevAut::AbrirLista() {
  qDevAut->Close();
  qDevAut->SetParam(QStringLiteral("CodMer"), vCodMer);
  qDevAut->Open();
  ColunasDevAut(*qDevAut);
}

void TmovDevAut::MostrarInsumo() {
  const ResultadoPg r = InsumoDevAut(eCodBar->text());
  lMer->setText(r.Linhas() > 0 ? TextoEm(r, 0, 1) : QString());
  lUni->setText(r.Linhas() > 0 ? TextoEm(r, 0, 2) : QString());
}

void TmovDevAut::bInsClick() {
  lTit->setText(TituloInserirDevAut);
  pIns->show();
  eCodBar->setFocus();
}

void TmovDevAut::bAltClick() {
  if (qDevAut->IsEmpty()) return;
  lTit->setText(TituloAlterarDevAut);
  eCodBar->setText(qDevAut->FieldByName(QStringLiteral("codbar"))->AsString().trimmed());
  eQua->setText(qDevAut->FieldByName(QStringLiteral("qua"))->AsCurrency().Formatar(4, false));
  pIns->show();
  eCodBar->setFocus();
}

void TmovDevAut::bExcClick() {
  if (qDevAut->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo"), QStringLiteral("Confirma?"), 2, 2) != 1) return;
  ExecutarMeu(QStringLiteral("delete from devaut where cod = $1"),
              {qDevAut->FieldByName(QStringLiteral("cod"))->AsInteger()});
  AbrirLista();
}

void TmovDevAut::bComClick() {
  const bool inserir = lTit->text() == TituloInserirDevAut;
  if (!inserir && qDevAut->IsEmpty()) return;
  const ResultadoPg insumo = InsumoDevAut(eCodBar->text());
  const QVariant quantidade = QVariant::fromValue(ConverterMoeda(eQua->text()));
  if (inserir) {
    ExecutarMeu(QStringLiteral("insert into devaut (codmermas, codmersla, qua) values ($1, $2, $3)"),
                {vCodMer, insumo.Linhas() > 0 ? QVariant(InteiroEm(insumo, 0, 0)) : QVariant(), quantidade});
  } else {
    // A reference not found keeps the product the row had.
    ExecutarMeu(QStringLiteral("update devaut set codmermas = $1, qua = $2, codmersla = coalesce($3::integer, codmersla) "
                               "where cod = $4"),
                {vCodMer, quantidade, insumo.Linhas() > 0 ? QVariant(InteiroEm(insumo, 0, 0)) : QVariant(),
                 qDevAut->FieldByName(QStringLiteral("cod"))->AsInteger()});
  }
  AbrirLista();
  FecharEntrada();
  if (inserir) bIns->setFocus();
}

void TmovDevAut::bCanClick() { pIns->hide(); }

void TmovDevAut::FecharEntrada() {
  eCodBar->clear();
  eQua->clear();
  lTit->clear();
  pIns->hide();
}
