// The user register's tree of modules and forms, the rights list of the
// chosen form and the users list of the chosen right.
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>

#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "shell/cadusu.h"
#include "shell/cadusu_direitos.h"
#include "shell/chaves_permissao.h"

namespace {
constexpr int PapelCodigo = Qt::UserRole;       // catalogue cod (clCad), user cod (clUsu)
constexpr int PapelChave = Qt::UserRole + 1;    // catalogue cad (clCad, tv)
constexpr int PapelNome = Qt::UserRole + 2;     // user name (clUsu)

const QString VendedorLivre = QStringLiteral("CadPedSai.CodVenLiv");
const QString VendasOutros = QStringLiteral("CadPedSai.VisVenOutVen");

const QStringList SiglasModulos{"cad", "com", "fat", "fin", "pro"};

QString NomeModulo(const QString& mod) {
  static const QStringList nomes{"Cadastros", "Comercial", "Faturamento", "Financeiro", "Produção"};
  const int i = SiglasModulos.indexOf(mod.trimmed());
  return i >= 0 ? nomes[i] : mod;
}

// The module's picture: 1 to 5 in the order of the known modules (by their
// short name or their name), 0 others.
int FiguraModulo(const QString& mod) {
  static const QStringList nomes{"Cadastros", "Comercial", "Faturamento", "Financeiro", "Produção"};
  const int i = SiglasModulos.indexOf(mod.trimmed());
  return (i >= 0 ? i : nomes.indexOf(mod.trimmed())) + 1;
}

QIcon FiguraDaPasta(const char* nome) {
  const QString arquivo = QStringLiteral("\\figuras\\") + QLatin1String(nome) + QStringLiteral(".png");
  return QIcon(QPixmap(ResolverCaminho(arquivo)));
}

// A picture as large as modelo with nothing drawn: the indent of a line.
QIcon Recuo(const QIcon& modelo) {
  const QList<QSize> tamanhos = modelo.availableSizes();
  QPixmap vazio(tamanhos.isEmpty() ? QSize(16, 16) : tamanhos.first());
  vazio.fill(Qt::transparent);
  return QIcon(vazio);
}

bool Marcado(const QListWidgetItem* item) { return item && item->checkState() == Qt::Checked; }

// Sets a line's box without running the toggle handlers.
struct Preenchendo {
  bool& flag;
  bool antes;
  explicit Preenchendo(bool& f) : flag(f), antes(f) { flag = true; }
  ~Preenchendo() { flag = antes; }
};

QListWidgetItem* LinhaMarcavel(QListWidget* lista, const QString& texto, bool marcado) {
  auto* item = new QListWidgetItem(texto, lista);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
  return item;
}

QListWidgetItem* LinhaDaChave(QListWidget* lista, const QString& chave) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->data(PapelChave).toString().compare(chave, Qt::CaseInsensitive) == 0) return lista->item(i);
  return nullptr;
}
}  // namespace

struct TcadUsu::Figuras {
  QIcon modulos[6];   // 0 other modules, 1 Cadastros ... 5 Produção
  QIcon formulario;   // a form node
  QIcon cadastro;     // the form's own row of the rights list
  QIcon subcadastro;  // rights with "@#"
  QIcon campo;        // rights with "@$"
  QIcon recuo;        // the other rights: as wide as cadastro, blank
};

void TcadUsu::CarregarFiguras() {
  auto f = std::make_shared<Figuras>();
  const char* const modulos[6] = {"modulo_outros",     "modulo_cadastros",  "modulo_comercial",
                                  "modulo_faturamento", "modulo_financeiro", "modulo_producao"};
  for (int i = 0; i < 6; ++i) f->modulos[i] = FiguraDaPasta(modulos[i]);
  f->formulario = FiguraDaPasta("formulario");
  f->cadastro = FiguraDaPasta("acesso_cadastro");
  f->subcadastro = FiguraDaPasta("acesso_subcadastro");
  f->campo = FiguraDaPasta("acesso_field");
  f->recuo = Recuo(f->cadastro);
  figuras_ = std::move(f);
}

QTreeWidgetItem* TcadUsu::RaizDoModulo(const QString& modulo) {
  for (int i = 0; i < tv->topLevelItemCount(); ++i)
    if (tv->topLevelItem(i)->text(0) == modulo) return tv->topLevelItem(i);
  auto* raiz = new QTreeWidgetItem(tv, QStringList{modulo});
  raiz->setIcon(0, figuras_->modulos[FiguraModulo(modulo)]);
  return raiz;
}

// A form is found where the menu shows it: a row under each menu it is
// reached through, by that item's whole caption (a form two items open has
// two rows, both of its rights).  A form no menu item opens stands under
// its module by its own caption.
void TcadUsu::MontarArvore() {
  tv->clear();
  for (const DireitoCatalogo& d : LerCatalogo()) {
    if (d.cad.contains(QLatin1Char('.'))) continue;
    QList<LugarNoMenu> lugares = LugaresNoMenu(d.cad);
    if (lugares.isEmpty()) {
      // The caption whole: the catalogue keeps it cut to its column.
      const QString legenda = LegendaDaChavePermissao(d.cad);
      lugares << LugarNoMenu{NomeModulo(d.mod), legenda.compare(d.cad, Qt::CaseInsensitive) != 0 ? legenda : d.des};
    }
    for (const LugarNoMenu& l : lugares) {
      auto* no = new QTreeWidgetItem(RaizDoModulo(l.area), QStringList{l.nome});
      no->setIcon(0, figuras_->formulario);
      no->setData(0, PapelChave, d.cad);
    }
  }
}

// The form's own row, "@#" and "@$" rights have their pictures; the others
// only the room of one.
QIcon TcadUsu::FiguraDireito(const QString& cad, const QString& chaveFormulario) const {
  if (cad.compare(chaveFormulario, Qt::CaseInsensitive) == 0) return figuras_->cadastro;
  if (cad.contains(QLatin1String("@#"))) return figuras_->subcadastro;
  if (cad.contains(QLatin1String("@$"))) return figuras_->campo;
  return figuras_->recuo;
}

QString TcadUsu::ChaveEscolhida() const {
  const QTreeWidgetItem* no = tv->currentItem();
  return no ? no->data(0, PapelChave).toString() : QString();
}

void TcadUsu::PreencherDireitos() {
  Preenchendo guarda(preenchendo_);
  clCad->clear();
  clUsu->clear();
  lDes->clear();
  const int usuario = UsuarioAtual();
  if (usuario == 0) return;
  const QString chave = ChaveEscolhida();
  const std::vector<DireitoCatalogo> direitos = DireitosDoFormulario(chave);
  const std::vector<bool> marcados = ConcessoesComPadroes(usuario, direitos);
  for (size_t i = 0; i < direitos.size(); ++i) {
    const DireitoCatalogo& d = direitos[i];
    // The form's own row reads as the tree's row, whole: the catalogue
    // keeps its caption cut to its column.
    const bool proprio = d.cad.compare(chave, Qt::CaseInsensitive) == 0;
    const QString des = proprio ? tv->currentItem()->text(0) : d.des;
    auto* item = LinhaMarcavel(clCad, d.cad + QLatin1Char('|') + des + QLatin1Char('|') + QString::number(d.cod),
                               marcados[i]);
    item->setData(PapelCodigo, d.cod);
    item->setData(PapelChave, d.cad);
    item->setData(PapelNome, des);
    item->setIcon(FiguraDireito(d.cad, chave));
    if (proprio) {
      QFont negrito = item->font();
      negrito.setBold(true);
      item->setFont(negrito);
    }
  }
}

void TcadUsu::DireitoEscolhido() {
  QListWidgetItem* item = clCad->currentItem();
  if (!item) return;
  lDes->setText(item->data(PapelNome).toString());
  // The box is stored before the users list is read, so that the list shows
  // the current user as his line does.
  const QListWidgetItem* usuario = clUsu->currentItem();
  GravarConcessao(UsuarioAtual(), item->data(PapelCodigo).toInt(), Marcado(item), false,
                  usuario ? usuario->data(PapelNome).toString() : QString());
  PreencherUsuarios();
  AplicarDependencia();
}

void TcadUsu::DireitoMarcado(QListWidgetItem* item) {
  if (preenchendo_) return;
  if (clCad->currentItem() != item) {
    clCad->setCurrentItem(item);   // chosen as a click would: stores it too
    return;
  }
  const QListWidgetItem* usuario = clUsu->currentItem();
  GravarConcessao(UsuarioAtual(), item->data(PapelCodigo).toInt(), Marcado(item), false,
                  usuario ? usuario->data(PapelNome).toString() : QString());
  PreencherUsuarios();
  AplicarDependencia();
}

void TcadUsu::PreencherUsuarios() {
  Preenchendo guarda(preenchendo_);
  clUsu->clear();
  const QListWidgetItem* direito = clCad->currentItem();
  if (!direito) return;
  DireitoCatalogo d;
  d.cod = direito->data(PapelCodigo).toInt();
  d.valdef = 0;
  Consulta q;
  q.SQL << QStringLiteral("select u.cod, u.usu, a.lib, c.valdef from usuario u cross join cadastro c "
                          "left join acesso a on a.codusu = u.cod and a.codcad = c.cod where c.cod = :cad "
                          "order by u.cod");
  q.SetParam(QStringLiteral("cad"), d.cod);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const QString cod = q.FieldByName(QStringLiteral("cod"))->AsString();
    const QString usu = q.FieldByName(QStringLiteral("usu"))->AsString();
    TField* lib = q.FieldByName(QStringLiteral("lib"));
    const bool marcado = lib->IsNull() ? q.FieldByName(QStringLiteral("valdef"))->AsInteger() == 1
                                       : lib->AsInteger() == 1;
    auto* item = LinhaMarcavel(clUsu, cod + QLatin1Char('|') + usu + QLatin1Char('|') + QString::number(d.cod),
                               marcado);
    item->setData(PapelCodigo, cod.toInt());
    item->setData(PapelNome, usu);
  }
}

void TcadUsu::UsuarioMarcado(QListWidgetItem* item) {
  if (preenchendo_) return;
  QListWidgetItem* direito = clCad->currentItem();
  if (!direito) return;
  const int usuario = item->data(PapelCodigo).toInt();
  GravarConcessao(usuario, direito->data(PapelCodigo).toInt(), Marcado(item), true,
                  item->data(PapelNome).toString());
  if (usuario != UsuarioAtual()) return;
  {
    Preenchendo guarda(preenchendo_);
    direito->setCheckState(item->checkState());
  }
  AplicarDependencia();
}

// Unchecks the rights-list line of the key and stores lib 0 for the user.
void TcadUsu::Desmarcar(const QString& chave) {
  QListWidgetItem* item = LinhaDaChave(clCad, chave);
  if (!item) return;
  {
    Preenchendo guarda(preenchendo_);
    item->setCheckState(Qt::Unchecked);
  }
  GravarConcessao(UsuarioAtual(), item->data(PapelCodigo).toInt(), false, false, QString());
  if (item == clCad->currentItem()) PreencherUsuarios();
}

// The free seller code needs the sight of other sellers' sales.
void TcadUsu::AplicarDependencia() {
  const QListWidgetItem* item = clCad->currentItem();
  if (!item) return;
  const QString chave = item->data(PapelChave).toString();
  const int usuario = UsuarioAtual();
  if (chave.compare(VendedorLivre, Qt::CaseInsensitive) == 0 && Marcado(item)) {
    const QListWidgetItem* outros = LinhaDaChave(clCad, VendasOutros);
    const std::optional<int> lib = outros ? LerConcessao(usuario, outros->data(PapelCodigo).toInt()) : std::nullopt;
    if (!lib || *lib != 0) return;
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você não pode marcar a opção Código do Vendedor Livre se a opção Visualizar Vendas "
                                  "de Outros Vendedores estiver desmarcada, pois elas são dependentes."),
                   1, 1);
    Desmarcar(VendedorLivre);
  } else if (chave.compare(VendasOutros, Qt::CaseInsensitive) == 0 && !Marcado(item)) {
    const QListWidgetItem* livre = LinhaDaChave(clCad, VendedorLivre);
    if (!Marcado(livre) || !LerConcessao(usuario, livre->data(PapelCodigo).toInt())) return;
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você configurou para o vendedor visualizar vendas de outros vendedores e a opção "
                                  "Código do Vendedor Livre está marcada. O sistema desmarcará a permissão Código do "
                                  "Vendedor Livre. Certifique-se de que suas configurações estão corretas."),
                   4, 1);
    Desmarcar(VendedorLivre);
  }
}
