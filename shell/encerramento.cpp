#include "shell/encerramento.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/caixa_inicio.h"
#include "shell/empresa.h"
#include "shell/estado_janela.h"
#include "shell/etapas_inicio.h"
#include "shell/inicio.h"
#include "shell/opcoes_execucao.h"
#include "shell/recalculo_valores.h"
#include "shell/relatorios_plugin.h"
#include "shell/sessao_usuario.h"
#include "shell/telas_inicio.h"

namespace {
void MostrarUsuario(QMainWindow& janela) {
  if (auto* l = janela.findChild<QLabel*>(QStringLiteral("lUsu"))) l->setText(Pg.gUsuario);
}


enum class Retomada { Continua, Recusada, SemEmpresa };

// A new login: the configured company comes back (the log-off forgot it)
// with its stock location, cash account and issuer file, as at the start;
// with the default company -1 the user chooses it again.  A company refused
// there logs the user off again; none chosen ends the run, as at the start.
Retomada RetomarSessao(QMainWindow& janela) {
  MostrarUsuario(janela);
  EstadoJanela().TraNumLoc = VerificarPermissao(QStringLiteral("TraNumLoc"));
  CorrigirEstoque();
  DefinirCaixaPadrao();
  LerEmitenteNFe();
  EmpresaEscolhidaAoEntrar = EmpresaEscolhidaAoEntrarConfigurada();
  if (EmpresaEscolhidaAoEntrar) {
    if (!TelasInicioAtuais().EscolherEmpresa()) return Retomada::Recusada;
    if (CategoriaAtual == -1) return Retomada::SemEmpresa;
  }
  CategoriasPermitidas = IncluirCategoriaAtual(ListarCategoriasPermitidas(Pg.gCodUsuario), CategoriaAtual);
  MostrarEmpresaAtual(janela);
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, janela);
  return Retomada::Continua;
}

// The value-recompute form still working keeps the program running; a form
// that cannot be read keeps it too, after saying why.
bool RecalculoImpedeSaida() {
  try {
    if (!RecalculoOcupado()) return false;
    ExibirMensagem(QStringLiteral("Não pode sair"), QStringLiteral("Programa atualizando valores"), 1, 1);
  } catch (const std::exception& erro) {
    ExibirMensagem(QStringLiteral("Erro"), QString::fromUtf8(erro.what()), 1, 1);
  }
  return true;
}

void LiberarConexao() {
  LiberarConsultasPermissao();
  delete Conexao;
  Conexao = nullptr;
}

class Encerramento : public QObject {
public:
  explicit Encerramento(QMainWindow& janela) : QObject(&janela), janela_(janela) {
    setObjectName(QStringLiteral("encerramento"));
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != &janela_ || e->type() != QEvent::Close || !Conexao) return false;
    if (FecharRelatorioPlugin(janela_)) {
      e->ignore();
      return true;
    }
    if (QMdiArea* area = AreaMdi(); area && !area->subWindowList().isEmpty()) {
      area->subWindowList().first()->close();
      e->ignore();
      return true;
    }
    while (Deslogar()) {
      const Retomada r = RetomarSessao(janela_);
      if (r == Retomada::Recusada) continue;   // logged off again
      if (r == Retomada::SemEmpresa) {
        EstadoJanela().FechouAoEntrar = true;
        QTimer::singleShot(0, &janela_, [j = &janela_] { FinalizarOperacoes(j); });
      }
      e->ignore();
      return true;
    }
    if (RecalculoImpedeSaida()) {
      e->ignore();
      return true;
    }
    LiberarConexao();
    return false;
  }

private:
  // The log-off: nobody is logged in until the login answers; true when a
  // user logged in.
  bool Deslogar() {
    EncerrarSessao();   // user, seller, company: the whole identity
    ExecutarEtapa(EtapasInicioAtuais().AposLogoff, janela_);
    MostrarUsuario(janela_);
    return TelasInicioAtuais().Login();
  }

  QMainWindow& janela_;
};
}  // namespace

void FecharParaDeslogar(QMainWindow& janela) {
  QMdiArea* area = AreaMdi();
  const QList<QMdiSubWindow*> filhas = area ? area->subWindowList() : QList<QMdiSubWindow*>();
  for (QMdiSubWindow* s : filhas)
    if (!s->close()) return;   // a form that keeps itself open keeps the user too
  janela.close();
}

void InstalarEncerramento(QMainWindow& janela) {
  if (janela.findChild<QObject*>(QStringLiteral("encerramento"), Qt::FindDirectChildrenOnly)) return;
  janela.installEventFilter(new Encerramento(janela));
}
