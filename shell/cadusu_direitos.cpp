#include "shell/cadusu_direitos.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/perfil.h"

namespace {
std::vector<DireitoCatalogo> LerDireitos(const QString& sql, const QVariant& chave = {}) {
  Consulta q;
  q.SQL << sql;
  if (chave.isValid()) q.SetParam(QStringLiteral("chave"), chave);
  q.Open();
  std::vector<DireitoCatalogo> lista;
  for (q.First(); !q.Eof(); q.Next()) {
    DireitoCatalogo d;
    d.cod = q.FieldByName(QStringLiteral("cod"))->AsInteger();
    d.cad = q.FieldByName(QStringLiteral("cad"))->AsString();
    d.des = q.FieldByName(QStringLiteral("des"))->AsString();
    d.mod = q.FieldByName(QStringLiteral("mod"))->AsString();
    d.valdef = q.FieldByName(QStringLiteral("valdef"))->AsInteger();
    lista.push_back(d);
  }
  return lista;
}

void InserirConcessao(int codUsuario, int codCadastro, int lib) {
  Conexao->ExecSQL(QStringLiteral("insert into acesso (codusu, codcad, lib) values ($1, $2, $3)"),
                   {codUsuario, codCadastro, lib});
}

void AtualizarConcessao(int codUsuario, int codCadastro, int lib) {
  Conexao->ExecSQL(QStringLiteral("update acesso set lib = $3 where codusu = $1 and codcad = $2"),
                   {codUsuario, codCadastro, lib});
}

QString SecaoAtalhos(int cod) { return QStringLiteral("atalhos.") + QString::number(cod); }
}  // namespace

std::vector<DireitoCatalogo> LerCatalogo() {
  return LerDireitos(QStringLiteral("select cod, cad, des, mod, valdef from cadastro order by cad, cod"));
}

std::vector<DireitoCatalogo> DireitosDoFormulario(const QString& chave) {
  if (chave.trimmed().isEmpty()) return {};
  const QString k = chave.trimmed().toUpper();
  std::vector<DireitoCatalogo> lista;
  for (DireitoCatalogo& d : LerCatalogo()) {
    const QString cad = d.cad.toUpper();
    if (cad == k || cad.contains(k + QLatin1Char('.'))) lista.push_back(std::move(d));
  }
  return lista;
}

namespace {
std::optional<int> LerConcessaoDireito(int codUsuario, int codCadastro, bool bloquear) {
  Consulta q;
  q.SQL << QStringLiteral("select lib from acesso where codusu = :u and codcad = :c limit 1") +
               (bloquear ? QStringLiteral(" for update") : QString());
  q.SetParam(QStringLiteral("u"), codUsuario);
  q.SetParam(QStringLiteral("c"), codCadastro);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName(QStringLiteral("lib"))->AsInteger();
}

bool ConcessaoMuda(const std::optional<int>& anterior, int lib, bool inserirSeFaltar) {
  return anterior ? *anterior != lib : inserirSeFaltar;
}
}  // namespace

std::optional<int> LerConcessao(int codUsuario, int codCadastro) { return LerConcessaoDireito(codUsuario, codCadastro, false); }

bool UsuarioTemDireito(int codUsuario, const DireitoCatalogo& direito) {
  const std::optional<int> lib = LerConcessao(codUsuario, direito.cod);
  return lib ? *lib == 1 : direito.valdef == 1;
}

std::vector<bool> ConcessoesComPadroes(int codUsuario, const std::vector<DireitoCatalogo>& direitos) {
  std::vector<bool> marcados;
  TransacaoGuarda transacao;
  for (const DireitoCatalogo& d : direitos) {
    std::optional<int> lib = LerConcessao(codUsuario, d.cod);
    if (!lib) {
      InserirConcessao(codUsuario, d.cod, d.valdef);
      lib = d.valdef;
    }
    marcados.push_back(*lib == 1);
  }
  transacao.Confirmar();
  return marcados;
}

bool GravarConcessao(int codUsuario, int codCadastro, bool liberado, bool inserirSeFaltar, const QString& obs) {
  const int lib = liberado ? 1 : 0;
  if (!ConcessaoMuda(LerConcessao(codUsuario, codCadastro), lib, inserirSeFaltar)) return false;
  // The log's reason is asked before the transaction opens; the grant is
  // read again under its lock, as another workstation may have set it
  // while the reason was typed.
  MotivoLogAntecipado motivo(QStringLiteral("Usuário"), QStringLiteral("Permissão"));
  TransacaoGuarda transacao;
  const std::optional<int> anterior = LerConcessaoDireito(codUsuario, codCadastro, true);
  if (!ConcessaoMuda(anterior, lib, inserirSeFaltar)) return false;
  if (anterior)
    AtualizarConcessao(codUsuario, codCadastro, lib);
  else
    InserirConcessao(codUsuario, codCadastro, lib);
  RegistrarLogOperacao(QStringLiteral("Usuário"), QString::number(codUsuario), QStringLiteral("Permissão"),
                       QString::number(codCadastro), anterior ? QString::number(*anterior) : QString(), obs);
  transacao.Confirmar();
  return true;
}

void ImportarDireitos(int origem, int destino) {
  TransacaoGuarda transacao;
  for (const DireitoCatalogo& d : LerCatalogo()) {
    const int lib = UsuarioTemDireito(origem, d) ? 1 : 0;
    if (LerConcessao(destino, d.cod))
      AtualizarConcessao(destino, d.cod, lib);
    else
      InserirConcessao(destino, d.cod, lib);
  }
  transacao.Confirmar();
}

void ImportarAtalhos(int origem, int destino) {
  TPerfil ini(QStringLiteral("\\ini\\Atalhos.ini"));
  const QString de = SecaoAtalhos(origem);
  const QString para = SecaoAtalhos(destino);
  const QStringList chaves = ini.ReadSection(de);
  if (chaves.isEmpty()) return;
  ini.IniciarLote();
  for (const QString& chave : chaves) ini.WriteString(para, chave, QString());
  const QString prefixo = de + QLatin1Char('.');
  for (const QString& secao : ini.ReadSections()) {
    if (!secao.startsWith(prefixo, Qt::CaseInsensitive)) continue;
    const QString alvo = para + QLatin1Char('.') + secao.mid(prefixo.size());
    for (const QString& chave : ini.ReadSection(secao)) ini.WriteString(alvo, chave, ini.ReadString(secao, chave));
  }
  ini.ConcluirLote();
}

bool UsuarioExiste(int cod) {
  Consulta q;
  q.SQL << QStringLiteral("select 1 from usuario where cod = :cod");
  q.SetParam(QStringLiteral("cod"), cod);
  q.Open();
  return !q.IsEmpty();
}

bool LoginEmUso(const QString& login, int codAtual) {
  Consulta q;
  q.SQL << QStringLiteral("select 1 from usuario where log = :log and cod <> :cod limit 1");
  q.SetParam(QStringLiteral("log"), login);
  q.SetParam(QStringLiteral("cod"), codAtual);
  q.Open();
  return !q.IsEmpty();
}
