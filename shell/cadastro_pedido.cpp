#include "shell/cadastro_pedido.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>

#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "shell/despachante.h"

namespace {
struct Pedido {
  const char* abreviacao;
  const char* classe;
};

// The registers the main menu opens for a lookup.
constexpr Pedido kPedidos[] = {
    {"FOR", "tcadFor"},       {"FORNECED", "tcadFor"},   {"CLI", "tcadCliGen"},   {"CLIENTE", "tcadCliGen"},
    {"CAT", "tcadCat"},       {"TIPCC", "tcadTipCC"},    {"TIPPAG", "tcadTipPag"}, {"TIPREC", "tcadTipRec"},
    {"BAN", "tcadBan"},       {"SECMER", "tcadTipIns"},  {"VEN", "tcadVen"},       {"MER", "tcadMer"},
    {"PLACON", "tcadPlaCon"}, {"CENCUS", "tcadCenCus"},
};

AbridorCadastro& Abridor() {
  static AbridorCadastro abridor;
  return abridor;
}

QString Normalizar(const QString& abreviacao) {
  const QString a = abreviacao.trimmed().toUpper();
  return a == QLatin1String("CID") ? QStringLiteral("CIDADE") : a;
}
}  // namespace

QString ClasseCadastroPedido(const QString& abreviacao) {
  const QString a = Normalizar(abreviacao);
  for (const Pedido& p : kPedidos)
    if (a == QLatin1String(p.abreviacao)) return QString::fromLatin1(p.classe);
  return {};
}

QAction* EntradaTabelaPedida(QMainWindow& janela, const QString& abreviacao) {
  const QString nome = QStringLiteral("mi") + Normalizar(abreviacao);
  for (QAction* a : janela.findChildren<QAction*>())
    if (a->objectName().compare(nome, Qt::CaseInsensitive) == 0) return a;
  return nullptr;
}

AbridorCadastro DefinirAbridorCadastro(AbridorCadastro abridor) {
  AbridorCadastro anterior = std::move(Abridor());
  Abridor() = std::move(abridor);
  return anterior;
}

void AbrirCadastroPedido(QMainWindow& janela) {
  if (Pg.gAbrirQuem.isEmpty() || Pg.gTentouAbrir) return;
  Pg.gTentouAbrir = true;
  const QString classe = ClasseCadastroPedido(Pg.gAbrirQuem);
  if (!classe.isEmpty()) {
    if (Abridor())
      Abridor()(classe);
    else
      abreForm(classe);
  } else if (QAction* entrada = EntradaTabelaPedida(janela, Pg.gAbrirQuem)) {
    entrada->trigger();
  }
}

void InstalarCadastroDaPesquisa(QMainWindow& janela) {
  QPointer<QMainWindow> j(&janela);
  DefinirCadastroDaPesquisa([j](const QString& nome) -> QString {
    const QString classe = ClasseCadastroPedido(nome);
    if (!classe.isEmpty()) return FormularioRegistrado(classe) ? classe.mid(1) : QString();
    if (j && EntradaTabelaPedida(*j, nome)) return QStringLiteral("cad") + Normalizar(nome).toLower();
    return {};
  });
}
