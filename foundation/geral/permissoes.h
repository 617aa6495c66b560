#pragma once
// Permissions: may the logged-in user do this?
//
// Rights are rows of the catalogue `cadastro` (key `cad`, default `valdef`),
// overridden per user by rows of `acesso` (`codusu`, `codcad`, `lib`).  A
// form key is the form's class name without its first letter ("cadCli"); a
// right is the form key, "." and the right ("cadCli.Alt").  Keys are found
// without regard to case.
//
// The decision for one key: nobody logged in (Pg.gCodUsuario empty) denies;
// ControlarAcesso off grants; otherwise the catalogue row decides, through
// the user's grant row when there is one (lib = 1 grants, anything else
// denies), else through its default (valdef = 1 grants).  A key missing from
// the catalogue is denied and written to \ini\log.ini: start-up seeds every
// key the program checks, so a missing one is a fault to be found.
//
// The checks read the two queries qAcesso and qCadastro of the session
// (foundation/sessao/sessao.h), kept open for the whole run; a check opens
// them when they are closed.
//
// In tests: set Pg.gCodUsuario (for example "1") and leave ControlarAcesso
// off to have every check grant.
#include <QString>
#include <functional>

// The companies (`Categori` codes) the logged-in user may move, as a comma
// list; empty: all of them.  Set at login from ListarCategoriasPermitidas.
extern QString CategoriasPermitidas;

// Creates qAcesso ("select * from acesso") and qCadastro ("select * from
// cadastro") on Conexao when they do not exist yet, and opens them.
void AbrirConsultasPermissao();
// Closes and opens qAcesso and qCadastro again, so that changed grants and
// new keys count at once.
void ReabrirAcessos();
// Frees both queries (before the connection they sit on goes away).
void LiberarConsultasPermissao();

// The whole caption of a key, where the catalogue keeps it cut to its
// column: a refusal names the key by it when the catalogue's caption is its
// beginning (a caption someone typed is named as typed).  Nothing
// installed: the catalogue's caption.
void DefinirLegendaCompletaChave(std::function<QString(const QString& chave)> legenda);

// The right area + "." + opcao (opcao alone when the area is empty).  A
// missing key shows "Opção de acesso não encontrada" (except for an option
// of an area ending in ".ExiFatCon") and denies.  When denied and a
// situation text is given, shows "Você não tem permissão" with it (once
// the transaction open on the connection, if any, has closed).
bool VerificarPermissao(const QString& opcao, const QString& area = QString(),
                        const QString& situacao = QString());
// The rights chave + ".Ins", ".Alt", ".Exc"; when denied and asked, show
// "Acesso Negado" (once the transaction open on the connection, if any, has
// closed).
bool PermiteIncluir(const QString& chave, bool exibirMensagem = true);
bool PermiteAlterar(const QString& chave, bool exibirMensagem = true);
bool PermiteExcluir(const QString& chave, bool exibirMensagem = true);
// The form key itself.  User "1" always opens "CADUSU" (any case): the
// supervisor can always reach the user register.
bool VerificarAcesso(const QString& chave, bool exibirMensagem = true);

// The decision rule for a given user code (a supervisor typing a login on
// another's session): the same rule as for the logged-in user, read from
// the same session queries, without any message or log line, so that the
// caller tells its own story.  An empty code is denied.
enum class DireitoUsuario { Concedido, Negado, Ausente };
DireitoUsuario DireitoDoUsuario(const QString& codUsuario, const QString& chave);

// The codes of `Categori` the user may move ("CadCat.Mov-" + code granted by
// an explicit grant row; the default plays no part), as a comma list of at
// most 1,000 characters.  Empty when every company is permitted; "-1" (a
// code no company has) when none is, so that no caller reads it as "all".
// Empty too when the table `Categori` does not exist.
QString ListarCategoriasPermitidas(const QString& codUsuario);
// A company just granted to the logged-in user joins CategoriasPermitidas
// when that list restricts him (an empty list already permits it).
void AcrescentarCategoriaPermitida(const QString& cod);

// Every code of the comma list categorias occurs in permitidas (codes
// compared whole).  An empty permitidas permits everything; an empty
// categorias passes unless obrigatoria.  A refusal shows "Categoria " +
// code + " não permitida".
bool VerificarCategoriaPermitida(const QString& categorias, const QString& permitidas,
                                 bool obrigatoria);

// Every chart-of-accounts code of the comma list (`PlaCon.codseq`, dotted)
// is permitted to the logged-in user by `UsuPlaCon`: the row nearest to the
// code on its chain (the code, then its parents 1.01.003 → 1.01 → 1)
// decides, lib = 1 permitting.  A user without any `UsuPlaCon` row is not
// restricted and restrito is left untouched; otherwise restrito becomes
// true.  True when nobody is logged in or the tables do not exist.  A
// refused code shows "Plano de contas " + code + " não permitido" when asked.
bool PermitidoPlanoContas(const QString& codigos, bool& restrito, bool exibirMensagem = true);
