#include "shell/cadastro_pedido.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>

#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/geral/preparar_partes.h"
#include "foundation/sessao/sessao.h"
#include "shell/menu_principal.h"
#include "shell/menu_principal_acoes.h"
#include "shell/menu_principal_itens.h"

namespace {
struct Pedido {
  const char* abreviacao;
  const char* caminho;  // of the main-menu row
};

#define CAD "&Cadastros|"
#define TIP "&Cadastros|Outros Cadastros (Tipos)|"
// The registers the main menu opens for a lookup.
constexpr Pedido kPedidos[] = {
    {"FOR", CAD "&Fornecedores"},
    {"FORNECED", CAD "&Fornecedores"},
    {"CLI", CAD "&Clientes"},
    {"CLIENTE", CAD "&Clientes"},
    {"CAT", TIP "C&ategoria"},
    {"CATEGORI", TIP "C&ategoria"},   // the table's own name, as its look-up asks
    {"CC", CAD "C&onta Corrente"},
    {"TIPCC", TIP "C&onta Corrente"},
    {"TIPPAG", TIP "&Pagamentos"},
    {"TIPREC", TIP "&Recebimento"},
    {"BAN", TIP "&Banco"},
    {"SECMER", TIP "Seção de Mercadorias/Insumos"},
    {"VEN", CAD "F&uncionário/Vendedor"},
    {"MER", CAD "Produtos"},
    {"PLACON", CAD "Plano de Contas"},
    {"CENCUS", CAD "Centro de Custo"},
};
#undef CAD
#undef TIP

QString Normalizar(const QString& abreviacao) {
  const QString a = abreviacao.trimmed().toUpper();
  return a == QLatin1String("CID") ? QStringLiteral("CIDADE") : a;
}

const ItemMenuPrincipal* ItemDoCaminho(const char* caminho) {
  for (const ItemMenuPrincipal& i : ItensMenuPrincipal())
    if (qstrcmp(i.caminho, caminho) == 0) return &i;
  return nullptr;
}

// Runs the row as its menu item does; without a menu bar (a window that
// has none) the row still runs, on an action of its own.
void ExecutarItem(QMainWindow& janela, const ItemMenuPrincipal& item) {
  if (QAction* acao = AcaoDaLinha(janela, item)) return ExecutarItemMenu(item, *acao, janela);
  QAction avulsa(QString::fromUtf8(item.caminho).section(QLatin1Char('|'), -1));
  ExecutarItemMenu(item, avulsa, janela);
}
}  // namespace

const ItemMenuPrincipal* ItemCadastroPedido(const QString& abreviacao) {
  const QString a = Normalizar(abreviacao);
  for (const Pedido& p : kPedidos)
    if (a == QLatin1String(p.abreviacao)) return ItemDoCaminho(p.caminho);
  return nullptr;
}

QAction* EntradaTabelaPedida(QMainWindow& janela, const QString& abreviacao) {
  const QString nome = QStringLiteral("mi") + Normalizar(abreviacao);
  for (QAction* a : janela.findChildren<QAction*>())
    if (a->objectName().compare(nome, Qt::CaseInsensitive) == 0) return a;
  return nullptr;
}

void AbrirCadastroPedido(QMainWindow& janela) {
  if (Pg.gAbrirQuem.isEmpty() || Pg.gTentouAbrir) return;
  Pg.gTentouAbrir = true;
  // Whatever the answer (a refusal included), the request ends with the try:
  // left behind, it would reach the next register opened.
  struct Encerrar {
    ~Encerrar() { EncerrarPedidoNaoAtendido(); }
  } encerrar;
  if (const ItemMenuPrincipal* item = ItemCadastroPedido(Pg.gAbrirQuem)) {
    if (ItemDisponivel(*item)) ExecutarItem(janela, *item);
  } else if (QAction* entrada = EntradaTabelaPedida(janela, Pg.gAbrirQuem)) {
    entrada->trigger();
  }
}

void InstalarCadastroDaPesquisa(QMainWindow& janela) {
  QPointer<QMainWindow> j(&janela);
  DefinirCadastroDaPesquisa([j](const QString& nome) -> QString {
    if (const ItemMenuPrincipal* item = ItemCadastroPedido(nome))
      return ItemDisponivel(*item) ? QString::fromUtf8(item->classe).mid(1) : QString();
    if (j && EntradaTabelaPedida(*j, nome)) return QStringLiteral("cad") + Normalizar(nome).toLower();
    return {};
  });
}
