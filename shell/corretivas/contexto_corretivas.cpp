#include "shell/corretivas/contexto_corretivas.h"

#include <QLabel>

#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "shell/splash.h"

LinhaIni EscreverIni(const char* secao, const char* chave, const char* valor, DestinoIni d) {
  return {LinhaIni::Operacao::Escrever, d, secao, chave, valor};
}
LinhaIni ApagarChaveIni(const char* secao, const char* chave) {
  return {LinhaIni::Operacao::ApagarChave, DestinoIni::Ambos, secao, chave, ""};
}
LinhaIni ApagarSecaoIni(const char* secao) { return {LinhaIni::Operacao::ApagarSecao, DestinoIni::Ambos, secao, "", ""}; }

EscritaIni::EscritaIni(const QString& arquivo, ModoArquivo modo) : perfil_(arquivo, modo) {}

QString EscritaIni::Ler(const QString& secao, const QString& chave) const { return perfil_.ReadString(secao, chave); }

bool EscritaIni::Escrever(const QString& secao, const QString& chave, const QString& valor) {
  if (perfil_.ValueExists(secao, chave) && perfil_.ReadString(secao, chave) == valor) return false;
  perfil_.WriteString(secao, chave, valor);
  return mudou_ = true;
}

bool EscritaIni::ApagarChave(const QString& secao, const QString& chave) {
  if (!perfil_.ValueExists(secao, chave)) return false;
  perfil_.DeleteKey(secao, chave);
  return mudou_ = true;
}

bool EscritaIni::ApagarSecao(const QString& secao) {
  if (!perfil_.SectionExists(secao)) return false;
  perfil_.EraseSection(secao);
  return mudou_ = true;
}

bool EscritaIni::Aplicar(const LinhaIni& l) {
  const QString secao = QString::fromUtf8(l.secao), chave = QString::fromUtf8(l.chave);
  switch (l.operacao) {
    case LinhaIni::Operacao::Escrever: return Escrever(secao, chave, QString::fromUtf8(l.valor));
    case LinhaIni::Operacao::ApagarChave: return ApagarChave(secao, chave);
    case LinhaIni::Operacao::ApagarSecao: return ApagarSecao(secao);
  }
  return false;
}

EscritaPar::EscritaPar(const QString& parte, const QString& alvo)
    : parte_(QStringLiteral("\\ini\\") + parte + QStringLiteral(".ini")),
      alvo_(QStringLiteral("\\ini\\") + alvo + QStringLiteral(".ini")) {}

void EscritaPar::Aplicar(const std::vector<LinhaIni>& linhas) {
  for (const LinhaIni& l : linhas) {
    if (l.destino != DestinoIni::Alvo) parte_.Aplicar(l);
    if (l.destino != DestinoIni::Parte) alvo_.Aplicar(l);
  }
}

ContextoCorretivas::ContextoCorretivas() : tabelas_(QStringLiteral("\\ini\\tabelas.ini")) {}
ContextoCorretivas::~ContextoCorretivas() = default;

void ContextoCorretivas::Status(const QString& texto) {
  if (TfEnt* splash = TfEnt::Atual()) splash->Status(texto);
}

CatalogoBanco& ContextoCorretivas::Catalogo() {
  if (!catalogo_) catalogo_ = CatalogoBanco::Ler(*Conexao);
  return *catalogo_;
}

bool ContextoCorretivas::ExisteNoBanco(const QString& tabela) { return Catalogo().Tabela(tabela) != nullptr; }

bool ContextoCorretivas::TemColuna(const QString& tabela, const QString& coluna) {
  TabelaBanco* t = Catalogo().Tabela(tabela);
  return t && t->Posicao(coluna) >= 0;
}

bool ContextoCorretivas::Declarada(const QString& tabela) {
  return !tabelas_.Ler(QStringLiteral("tabelas"), tabela).isEmpty();
}

bool ContextoCorretivas::Vazia(const QString& arquivo, const QString& secao, const QString& chave) {
  return TPerfil(QStringLiteral("\\ini\\") + arquivo + QStringLiteral(".ini")).ReadString(secao, chave).isEmpty();
}

Resultado ContextoCorretivas::Declarar(const QString& parte, const QStringList& exigidas,
                                       const std::vector<LinhaIni>& linhas, bool conferido0) {
  for (const QString& t : exigidas)
    if (!Declarada(t)) return Resultado::Adiado;
  EscritaPar par(parte, QStringLiteral("tabelas"));
  par.Aplicar(linhas);
  if (par.Alvo().Mudou() && conferido0) ConferidoZero();
  return Resultado::Feito;
}

QLabel* ContextoCorretivas::RotuloTabela() {
  if (TfEnt* splash = TfEnt::Atual()) return splash->Label8();
  if (!rotuloTabela_) rotuloTabela_ = std::make_unique<QLabel>();
  return rotuloTabela_.get();
}

QLabel* ContextoCorretivas::RotuloCampo() {
  if (TfEnt* splash = TfEnt::Atual()) return splash->Label9();
  if (!rotuloCampo_) rotuloCampo_ = std::make_unique<QLabel>();
  return rotuloCampo_.get();
}

// A forced check of one table marks the whole dictionary checked; what
// earlier steps declared for other tables would then wait for a rebuild of
// the dictionary, so a pending column pass stays pending.
void ContextoCorretivas::ConferirTabela(const QString& tabela) {
  const bool pendente = tabelas_.Ler(QStringLiteral("geral"), QStringLiteral("conferido")) == QStringLiteral("0");
  ConferirTabelas(QString(), true, RotuloTabela(), RotuloCampo(), tabela);
  Invalidar();
  if (pendente) ConferidoZero();
}

void ContextoCorretivas::ConferirDicionario() {
  const bool pendente = tabelas_.Ler(QStringLiteral("geral"), QStringLiteral("conferido")) != QStringLiteral("1") ||
                        !tabelas_.Ler(QStringLiteral("geral"), QStringLiteral("TentouConferir")).isEmpty();
  ConferirTabelas(QString(), false, RotuloTabela(), RotuloCampo(), QString());
  if (pendente) Invalidar();
}
