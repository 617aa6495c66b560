// The customer of the list's current row: its observation (the customer
// register opens on it), its photo (the webcam helper can take a new one),
// and the customer codes typed as names into the names memo.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <utility>

#include "business/sql_meu.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/relrec_consulta.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/programas_externos.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/imagens.h"
#include "foundation/ui/registro.h"

namespace {

const QString kObsAtualizadaCliente = QStringLiteral("O conteúdo será atualizado na próxima vez que usar o botão Aplicar");

class FiltroDuploCliqueCliente : public QObject {
public:
  FiltroDuploCliqueCliente(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonDblClick) {
      acao_();
      return true;
    }
    return QObject::eventFilter(alvo, e);
  }

private:
  std::function<void()> acao_;
};

QString FotoCliente(int cliente) {
  return QDir(PastaImagens).filePath(QStringLiteral("cliente_%1.jpg").arg(cliente));
}

}  // namespace

void TRelRec::PrepararPaineisCliente() {
  pObsCli = findChild<QWidget*>(QStringLiteral("pObsCli"));
  DBMemo1 = findChild<QPlainTextEdit*>(QStringLiteral("DBMemo1"));
  pFot = findChild<QWidget*>(QStringLiteral("pFot"));
  Image3 = findChild<QLabel*>(QStringLiteral("Image3"));
  mNomCli = findChild<QPlainTextEdit*>(QStringLiteral("mNomCli"));
  mNomCli->setVisible(OpcoesReceber.FaturarReceitas);
  Image3->hide();
  const auto duplo = [](QWidget* w, std::function<void()> acao) {
    w->installEventFilter(new FiltroDuploCliqueCliente(w, std::move(acao)));
  };
  for (QWidget* w : {static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("lObsCli"))), pObsCli,
                     static_cast<QWidget*>(DBMemo1->viewport())})
    duplo(w, [this] { AbrirObservacaoCliente(); });
  for (QWidget* w : {pFot, static_cast<QWidget*>(Image3)}) duplo(w, [this] { CapturarFotoCliente(); });
  duplo(mNomCli->viewport(), [this] { BuscarNomesClientes(); });
  for (auto sinal : {&TDataSource::registroMudou, &TDataSource::dadosMudaram})
    connect(dsLis, sinal, this, [this] { MostrarCliente(); });
}

void TRelRec::MostrarCliente() {
  if (cdLis->ControlsDisabled() || !cdLis->Active() || cdLis->IsEmpty()) return;
  DBMemo1->setPlainText(cdLis->FieldByName(QStringLiteral("ObsCli"))->AsString());
  const int cliente = cdLis->FieldByName(QStringLiteral("CodCli"))->AsInteger();
  if (cliente == vCodCliFot) return;
  vCodCliFot = cliente;
  MostrarFotoCliente(cliente);
}

void TRelRec::MostrarFotoCliente(int cliente) {
  Image3->hide();
  const QString arquivo = FotoCliente(cliente);
  if (!QFile::exists(arquivo)) return;
  Image3->setPixmap(QPixmap(arquivo));
  AjustarImagem(*Image3, pFot->height(), pFot->width(), true);
  Image3->show();
}

void TRelRec::AbrirObservacaoCliente() {
  if (!cdLis->Active() || cdLis->IsEmpty() || !FormularioRegistrado(QStringLiteral("tcadCliGen"))) return;
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gValorProcurado = cdLis->FieldByName(QStringLiteral("CodCli"))->AsString();
  Pg.gTentouAbrir = true;
  Pg.gFechouCadastro = false;
  std::unique_ptr<TForm> cadastro(CriarFormulario(QStringLiteral("tcadCliGen")));
  if (cadastro) cadastro->ShowModal();
  cdLis->Edit();
  cdLis->FieldByName(QStringLiteral("ObsCli"))->SetAsString(kObsAtualizadaCliente);
  cdLis->Post();
}

// The helper leaves ImagemCapturada.jpg in the program folder when it ends.
void TRelRec::CapturarFotoCliente() {
  if (!cdLis->Active() || cdLis->IsEmpty()) return;
  const int cliente = cdLis->FieldByName(QStringLiteral("CodCli"))->AsInteger();
  const QString capturada = CapturarImagemCamera();
  const QString destino = FotoCliente(cliente);
  if (!capturada.isEmpty()) {
    QFile::remove(destino);
    QFile::copy(capturada, destino);
  }
  if (!QFile::exists(destino)) return;
  if (ExisteColuna(QStringLiteral("cliente"), QStringLiteral("TemFot")))
    ExecutarMeu(QStringLiteral("update cliente set TemFot = true where cod = $1"), {cliente});
  MostrarFotoCliente(cliente);
}

// Each line is the start of a trade or company name, matched literally.
void TRelRec::BuscarNomesClientes() {
  eCodCli->clear();
  const QString texto = mNomCli->toPlainText();
  if (texto.isEmpty()) return;
  QString codigos;
  for (const QString& linha : texto.split(u'\n')) {
    const QString nome = linha.toUpper();
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from cliente where Upper(fan) like $1 or Upper(raz) like $1 "
                                                     "order by cod limit 1"),
                                      {PadraoLikeRelRec(nome) + u'%'});
    if (r.Linhas() == 0)
      ExibirMensagem(QStringLiteral("Cliente não encontrado"), nome, 4, 1);
    else
      codigos += TextoEm(r, 0, 0) + QLatin1Char(',');
  }
  eCodCli->setText(codigos);
}
