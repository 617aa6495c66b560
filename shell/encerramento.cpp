#include "shell/encerramento.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "foundation/db/conexao.h"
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


void RetomarSessao(QMainWindow& janela) {
  MostrarUsuario(janela);
  EstadoJanelaPrincipal& estado = EstadoJanela();
  estado.TraNumLoc = VerificarPermissao(QStringLiteral("TraNumLoc"));
  // The log-off forgot the company: the configured one comes back with its
  // stock location, cash account and issuer file, as at the start.
  CorrigirEstoque();
  DefinirCaixaPadrao();
  LerEmitenteNFe();
  estado.EmpresaEscolhidaAoEntrar = EmpresaEscolhidaAoEntrarConfigurada();
  if (estado.EmpresaEscolhidaAoEntrar) TelasInicioAtuais().EscolherEmpresa();
  CategoriasPermitidas = IncluirCategoriaAtual(ListarCategoriasPermitidas(Pg.gCodUsuario), CategoriaAtual);
  MostrarEmpresaAtual(janela);
  ExecutarEtapa(EtapasInicioAtuais().AposLogin, janela);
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
    EncerrarSessao();   // user, seller, company: the whole identity
    ExecutarEtapa(EtapasInicioAtuais().AposLogoff, janela_);
    MostrarUsuario(janela_);
    if (TelasInicioAtuais().Login()) {
      RetomarSessao(janela_);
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
  QMainWindow& janela_;
};
}  // namespace

void InstalarEncerramento(QMainWindow& janela) {
  if (janela.findChild<QObject*>(QStringLiteral("encerramento"), Qt::FindDirectChildrenOnly)) return;
  janela.installEventFilter(new Encerramento(janela));
}
