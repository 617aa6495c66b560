// The decision rule and the five checks of one key.
#include "foundation/geral/permissoes.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/log_erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString SqlAcessos = QStringLiteral("select * from acesso");
const QString SqlCatalogo = QStringLiteral("select * from cadastro");

// The query, created on Conexao when missing, open on the current
// connection (a connection that went away left it closed and detached).
Consulta& Aberta(Consulta*& q, const QString& sql) {
  if (!q) {
    q = new Consulta();
    q->SQL << sql;
  }
  if (q->Connection() != Conexao) q->SetConnection(Conexao);
  q->Open();
  return *q;
}

// One catalogue row and the logged-in user's answer for it.
struct Direito {
  bool existe = false;
  bool concedido = false;
  QString mod, des;
};

Direito LerDireito(const QString& usuario, const QString& chave) {
  Direito d;
  Consulta& catalogo = Aberta(qCadastro, SqlCatalogo);
  if (!catalogo.Locate(QStringLiteral("cad"), chave, loCaseInsensitive)) return d;
  d.existe = true;
  d.mod = catalogo.FieldByName(QStringLiteral("mod"))->AsString();
  d.des = catalogo.FieldByName(QStringLiteral("des"))->AsString();
  const int cod = catalogo.FieldByName(QStringLiteral("cod"))->AsInteger();
  const bool padrao = catalogo.FieldByName(QStringLiteral("valdef"))->AsInteger() == 1;
  Consulta& acessos = Aberta(qAcesso, SqlAcessos);
  if (acessos.Locate(QStringLiteral("codusu;codcad"), QVariantList{usuario, cod}))
    d.concedido = acessos.FieldByName(QStringLiteral("lib"))->AsInteger() == 1;
  else
    d.concedido = padrao;
  return d;
}

enum class Decisao { SemUsuario, Livre, Concedido, Negado, Ausente };

// The rule for one key and one user (the logged-in one, or a supervisor
// releasing an operation on another's session).
Decisao DecidirPara(const QString& usuario, const QString& chave, Direito& d) {
  if (usuario.isEmpty()) return Decisao::SemUsuario;
  if (!ControlarAcesso) return Decisao::Livre;
  d = LerDireito(usuario, chave);
  if (!d.existe) return Decisao::Ausente;
  return d.concedido ? Decisao::Concedido : Decisao::Negado;
}

Decisao Decidir(const QString& chave, Direito& d) { return DecidirPara(Pg.gCodUsuario, chave, d); }

bool Concedida(Decisao r) { return r == Decisao::Livre || r == Decisao::Concedido; }

// A key the start-up did not seed: a fault of the program, denied and logged.
void ChaveAusente(const QString& chave, bool exibirMensagem) {
  RegistrarErroNaoReconhecido(QStringLiteral("Opção de acesso não encontrada: ") + chave);
  if (exibirMensagem)
    ExibirMensagem(QStringLiteral("Opção de acesso não encontrada"),
                   QStringLiteral("Avisar o programador.||Opção: ") + chave, 1, 1);
}

bool PermitirDireito(const QString& chave, const QString& direito, const QString& acao, bool exibirMensagem) {
  Direito d;
  const Decisao r = Decidir(chave + QLatin1Char('.') + direito, d);
  if (r == Decisao::Ausente) ChaveAusente(chave + QLatin1Char('.') + direito, exibirMensagem);
  // Checked inside a caller's transaction, the refusal is told once that
  // transaction has closed, as VerificarPermissao's.
  if (r == Decisao::Negado && exibirMensagem)
    AvisarAposTransacao(QStringLiteral("Acesso Negado"), QStringLiteral("Você não tem permissão para ") + acao, 4);
  return Concedida(r);
}

std::function<QString(const QString&)>& LegendaCompleta() {
  static std::function<QString(const QString&)> legenda;
  return legenda;
}

// The key by its caption, whole where the catalogue cut it.
QString NomeDaChave(const QString& chave, const QString& des) {
  const QString cortada = des.trimmed();
  if (!LegendaCompleta() || cortada.isEmpty()) return des;
  const QString inteira = LegendaCompleta()(chave);
  return inteira.startsWith(cortada) ? inteira : des;
}

// The description of a catalogue key (empty when it is not there).
QString DescricaoChave(const QString& chave) {
  Consulta& catalogo = Aberta(qCadastro, SqlCatalogo);
  if (!catalogo.Locate(QStringLiteral("cad"), chave, loCaseInsensitive)) return {};
  return NomeDaChave(chave, catalogo.FieldByName(QStringLiteral("des"))->AsString());
}

}  // namespace

void AbrirConsultasPermissao() {
  Aberta(qAcesso, SqlAcessos);
  Aberta(qCadastro, SqlCatalogo);
}

void ReabrirAcessos() {
  if (qAcesso) qAcesso->Close();
  Aberta(qAcesso, SqlAcessos);
  // A key added since (a new account's own rights) counts at once too.
  if (qCadastro) qCadastro->Close();
  Aberta(qCadastro, SqlCatalogo);
}

void DefinirLegendaCompletaChave(std::function<QString(const QString&)> legenda) {
  LegendaCompleta() = std::move(legenda);
}

void LiberarConsultasPermissao() {
  delete qAcesso;
  qAcesso = nullptr;
  delete qCadastro;
  qCadastro = nullptr;
}

bool VerificarPermissao(const QString& opcao, const QString& area, const QString& situacao) {
  const QString chave = area.isEmpty() ? opcao : area + QLatin1Char('.') + opcao;
  Direito d;
  const Decisao r = Decidir(chave, d);
  if (r == Decisao::Ausente) {
    // An area's ExiFatCon option is optional: its absence simply denies.
    if (!chave.endsWith(QLatin1String(".ExiFatCon"), Qt::CaseInsensitive)) ChaveAusente(chave, true);
    return false;
  }
  if (r == Decisao::Negado && !situacao.isEmpty()) {
    QString caminho = d.mod;
    if (!area.isEmpty()) caminho += QStringLiteral(" > ") + DescricaoChave(area);
    caminho += QStringLiteral(" > ") + NomeDaChave(chave, d.des);
    // Checked inside a caller's transaction (a shared procedure's own
    // check), the refusal is told once that transaction has closed.
    AvisarAposTransacao(QStringLiteral("Você não tem permissão"),
                        QStringLiteral("Seu usuário não tem permissão para a situação descrita abaixo:||") + situacao +
                            QStringLiteral("||Permissao: ") + caminho,
                        4);
  }
  return Concedida(r);
}

bool PermiteIncluir(const QString& chave, bool exibirMensagem) {
  return PermitirDireito(chave, QStringLiteral("Ins"), QStringLiteral("Incluir"), exibirMensagem);
}

bool PermiteAlterar(const QString& chave, bool exibirMensagem) {
  return PermitirDireito(chave, QStringLiteral("Alt"), QStringLiteral("Alterar"), exibirMensagem);
}

bool PermiteExcluir(const QString& chave, bool exibirMensagem) {
  return PermitirDireito(chave, QStringLiteral("Exc"), QStringLiteral("Excluir"), exibirMensagem);
}

bool VerificarAcesso(const QString& chave, bool exibirMensagem) {
  // The supervisor can always reach the user register, whatever the grants.
  if (Pg.gCodUsuario == QLatin1String("1") && chave.compare(QLatin1String("CADUSU"), Qt::CaseInsensitive) == 0)
    return true;
  Direito d;
  const Decisao r = Decidir(chave, d);
  if (r == Decisao::Ausente) ChaveAusente(chave, exibirMensagem);
  if (r == Decisao::Negado && exibirMensagem)
    ExibirMensagem(QStringLiteral("Você não tem permissão"),
                   QStringLiteral("Seu usuário não tem permissão para acessar o: ") + d.mod + QStringLiteral(" > ") +
                       NomeDaChave(chave, d.des),
                   4, 1);
  return Concedida(r);
}

DireitoUsuario DireitoDoUsuario(const QString& codUsuario, const QString& chave) {
  Direito d;
  switch (DecidirPara(codUsuario, chave, d)) {
    case Decisao::Livre:
    case Decisao::Concedido:
      return DireitoUsuario::Concedido;
    case Decisao::Ausente:
      return DireitoUsuario::Ausente;
    case Decisao::SemUsuario:
    case Decisao::Negado:
      break;
  }
  return DireitoUsuario::Negado;
}
