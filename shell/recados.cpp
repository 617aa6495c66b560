#include "shell/recados.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "foundation/componente.h"
#include "foundation/geral/edit_find.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"

namespace {
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(nome);
  return b;
}

QFrame* Painel(QMainWindow& janela, const QString& nome) {
  auto* p = new QFrame(&janela);
  p->setObjectName(nome);
  p->hide();
  return p;
}

// A null value for an empty text, so an empty recipient is stored empty.
QVariant TextoOuNulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); }
}  // namespace

RecadosUsuarios::RecadosUsuarios(QMainWindow& janela) : QObject(&janela) {
  setObjectName(QStringLiteral("Recados"));
  CriarPainelEnvio(janela);
  CriarPainelRecebidos(janela);
}

void RecadosUsuarios::CriarPainelEnvio(QMainWindow& janela) {
  pEnvRec = Painel(janela, QStringLiteral("pEnvRec"));
  auto* g = new QGridLayout(pEnvRec);
  auto* lUsuario = new QLabel(QStringLiteral("&Usuário:"), pEnvRec);
  g->addWidget(lUsuario, 0, 0);
  // The recipient is searched in the users (F3) and shown by name beside
  // its code.
  eCodUsuDes = new tEditFind(pEnvRec);
  eCodUsuDes->SetName(QStringLiteral("eCodUsuDes"));
  eCodUsuDes->SetTabela(QStringLiteral("Usuario"));
  eCodUsuDes->SetCampoChave(QStringLiteral("Cod"));
  eCodUsuDes->SetCampoResposta(QStringLiteral("Usu"));
  // It places its boxes itself: the layout must leave it its height.
  eCodUsuDes->setMinimumSize(280, 26);
  g->addWidget(eCodUsuDes, 0, 1, 1, 2);
  auto* lRecado = new QLabel(QStringLiteral("&Recado:"), pEnvRec);
  g->addWidget(lRecado, 1, 0);
  eRec = new QLineEdit(pEnvRec);
  eRec->setObjectName(QStringLiteral("eRec"));
  lRecado->setBuddy(eRec);
  lUsuario->setBuddy(eCodUsuDes->EditCodigo());
  g->addWidget(eRec, 1, 1, 1, 2);
  bCan = Botao(pEnvRec, QStringLiteral("bCan"), QStringLiteral("Cancelar"));
  bCon = Botao(pEnvRec, QStringLiteral("bCon"), QStringLiteral("&Confirmar"));
  g->addWidget(bCan, 2, 1);
  g->addWidget(bCon, 2, 2);
  connect(bCan, &QPushButton::clicked, this, [this] { FecharDialogo(pEnvRec, mrCancel); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
}

void RecadosUsuarios::CriarPainelRecebidos(QMainWindow& janela) {
  pUsuRec = Painel(janela, QStringLiteral("pUsuRec"));
  auto* g = new QGridLayout(pUsuRec);
  g->addWidget(new QLabel(QStringLiteral("Recados Recebidos"), pUsuRec), 0, 0, 1, 2);
  dgUsuRec = new TDBGrid(pUsuRec);
  dgUsuRec->setObjectName(QStringLiteral("dgUsuRec"));
  dgUsuRec->SetReadOnly(true);
  dsUsuRec = new TDataSource(this);
  dsUsuRec->setObjectName(QStringLiteral("dsUsuRec"));
  dgUsuRec->SetDataSource(dsUsuRec);
  g->addWidget(dgUsuRec, 1, 0, 1, 2);
  bResponder = Botao(pUsuRec, QStringLiteral("bResponder"), QStringLiteral("&Responder"));
  bLido = Botao(pUsuRec, QStringLiteral("bLido"), QStringLiteral("Lido"));
  SetTag(bResponder, 1);
  SetTag(bLido, 2);
  g->addWidget(bResponder, 2, 0);
  g->addWidget(bLido, 2, 1);
  for (QPushButton* b : {bResponder, bLido})
    connect(b, &QPushButton::clicked, this, [this, b] { bResRecUsuClick(*b); });
}

void RecadosUsuarios::FecharDialogo(QWidget* painel, int resultado) {
  if (TForm* f = FormularioDe(painel); f && f->Modal()) f->SetModalResult(resultado);
}

void RecadosUsuarios::EnviarRecado1Click() {
  ExibirPainelModal(pEnvRec, QStringLiteral("Enviar Recado"), QStringLiteral("fEnvRec"));
}

void RecadosUsuarios::bConClick() {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("insert into usurec (codusuori, codusudes, datrec, horrec, rec, lid)")
        << QStringLiteral("values (:ori, :des, :dat, :hor, :rec, 0)");
  const QDateTime agora = Relogio::Agora();
  q.SetParam(QStringLiteral("ori"), TextoOuNulo(Pg.gCodUsuario));
  q.SetParam(QStringLiteral("des"), TextoOuNulo(eCodUsuDes->Text()));
  q.SetParam(QStringLiteral("dat"), agora);
  q.SetParam(QStringLiteral("hor"), agora.time().toString(QStringLiteral("HH:mm:ss")));
  q.SetParam(QStringLiteral("rec"), eRec->text());
  q.ExecSQL();
  ExibirMensagem(QStringLiteral("Recado Enviado com Sucesso"), eRec->text().trimmed(), 4, 1);
  FecharDialogo(pEnvRec, mrOk);
}

void RecadosUsuarios::bResRecUsuClick(QPushButton& botao) {
  if (!qUsuRec || !qUsuRec->Active() || qUsuRec->IsEmpty()) return;
  const QString cod = qUsuRec->FieldByName(QStringLiteral("cod"))->AsString();
  if (Tag(&botao) == 1) {
    eCodUsuDes->SetText(qUsuRec->FieldByName(QStringLiteral("codusuori"))->AsString());
    EnviarRecado1Click();
  }
  Consulta u;
  u.SetConnection(Conexao);
  u.SQL << QStringLiteral("update usurec set lid = 1 where cod = :cod");
  u.SetParam(QStringLiteral("cod"), cod.toLongLong());
  u.ExecSQL();
  qUsuRec->Close();
  qUsuRec->Open();
}

void RecadosUsuarios::tUsuEnvRecTimer(QTimer& timer) {
  timer.stop();
  // However the tick ends: the grid lets go of the query, the query is
  // freed and the timer runs again.
  struct Fim {
    RecadosUsuarios& r;
    QTimer& t;
    ~Fim() {
      r.dsUsuRec->SetDataSet(nullptr);
      delete r.qUsuRec.data();
      t.start();
    }
  } fim{*this, timer};
  auto* q = new Consulta(this);
  qUsuRec = q;
  q->SetConnection(Conexao);
  q->SQL << QStringLiteral("select codusuori, usuario.usu, datrec, horrec, rec, usurec.cod from usurec")
         << QStringLiteral("left join usuario on usuario.cod = usurec.codusuori")
         << QStringLiteral("where lid = 0 and codusudes = :usuario");
  q->SetParam(QStringLiteral("usuario"), TextoOuNulo(Pg.gCodUsuario));
  q->Open();
  if (q->IsEmpty()) return;
  AjustarColunas(*q, {{QStringLiteral("codusuori"), QStringLiteral("Cód. Remetente")},
                      {QStringLiteral("usu"), QStringLiteral("Remetente")},
                      {QStringLiteral("datrec"), QStringLiteral("Data"), 0, QStringLiteral("dd/mm/yyyy")},
                      {QStringLiteral("horrec"), QStringLiteral("Hora")},
                      {QStringLiteral("rec"), QStringLiteral("Recado")},
                      {QStringLiteral("cod"), QStringLiteral("Código")}});
  dsUsuRec->SetDataSet(q);
  ExibirPainelModal(pUsuRec, QStringLiteral("Recados Recebidos"), QStringLiteral("fRecRec"));
}

RecadosUsuarios* RecadosDe(QMainWindow& janela) {
  return janela.findChild<RecadosUsuarios*>(QStringLiteral("Recados"), Qt::FindDirectChildrenOnly);
}
