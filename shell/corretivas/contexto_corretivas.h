#pragma once
// What the steps of the corrective routines share during one run: the
// database catalogue (read once, read again only after a step changed the
// schema), the dictionary \ini\tabelas.ini, the splash's status line, and
// the writers that put one declaration into a module part and its target.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/geral/dicionario_catalogo.h"
#include "foundation/ini/modo_arquivo.h"
#include "foundation/ini/perfil.h"

class QLabel;

// Where a line goes: the module part, its target (tabelas.ini or find.ini),
// or both.
enum class DestinoIni { Ambos, Parte, Alvo };

// One change of an INI pair: a key written (valor), a key deleted or a whole
// section erased.
struct LinhaIni {
  enum class Operacao { Escrever, ApagarChave, ApagarSecao };
  Operacao operacao = Operacao::Escrever;
  DestinoIni destino = DestinoIni::Ambos;
  const char* secao = "";
  const char* chave = "";
  const char* valor = "";
};
LinhaIni EscreverIni(const char* secao, const char* chave, const char* valor, DestinoIni d = DestinoIni::Ambos);
LinhaIni ApagarChaveIni(const char* secao, const char* chave);
LinhaIni ApagarSecaoIni(const char* secao);

// An INI file written key by key (each write on disk at once) that leaves
// the file untouched when a key already holds the value, so that a step run
// again changes no byte and no file date.
class EscritaIni {
public:
  explicit EscritaIni(const QString& arquivo, ModoArquivo modo = ModoArquivo::Comum);
  QString Ler(const QString& secao, const QString& chave) const;
  // Each answers whether the file changed.
  bool Escrever(const QString& secao, const QString& chave, const QString& valor);
  bool ApagarChave(const QString& secao, const QString& chave);
  bool ApagarSecao(const QString& secao);
  bool Aplicar(const LinhaIni& l);
  bool Mudou() const { return mudou_; }
  TPerfil& Perfil() { return perfil_; }

private:
  TPerfil perfil_;
  bool mudou_ = false;
};

// A module part ("tabven": \ini\tabven.ini, found without regard to case)
// and its target ("tabelas" or "find").  Each line goes to the part first,
// then to the target.
class EscritaPar {
public:
  EscritaPar(const QString& parte, const QString& alvo);
  void Aplicar(const std::vector<LinhaIni>& linhas);
  EscritaIni& Parte() { return parte_; }
  EscritaIni& Alvo() { return alvo_; }

private:
  EscritaIni parte_;
  EscritaIni alvo_;
};

// A step either did its work (its key may be written) or left it for a
// later start (the key stays unwritten).
enum class Resultado { Feito, Adiado };

class ContextoCorretivas {
public:
  ContextoCorretivas();
  ~ContextoCorretivas();

  // The splash's status line while the start-up shows it.
  void Status(const QString& texto);

  // The catalogue of the database, read on first use and after Invalidar.
  CatalogoBanco& Catalogo();
  void Invalidar() { catalogo_.reset(); }
  bool ExisteNoBanco(const QString& tabela);
  bool TemColuna(const QString& tabela, const QString& coluna);

  // The dictionary \ini\tabelas.ini.
  EscritaIni& Tabelas() { return tabelas_; }
  // The dictionary lists the table in its [tabelas] section.
  bool Declarada(const QString& tabela);
  // The key of the section in the INI file (a part, find.ini...) is empty.
  bool Vazia(const QString& arquivo, const QString& secao, const QString& chave);

  // Dictionary lines for a module part and tabelas.ini, when every table in
  // exigidas (tables the lines extend) is declared; conferido 0 when
  // something changed and conferido0 asks for it.
  Resultado Declarar(const QString& parte, const QStringList& exigidas, const std::vector<LinhaIni>& linhas,
                     bool conferido0 = true);
  void ConferidoZero() { tabelas_.Escrever(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0")); }
  // The schema check of one table, forced; the normal check of the whole
  // dictionary (it works only while "conferido" is not "1").
  void ConferirTabela(const QString& tabela);
  void ConferirDicionario();

private:
  QLabel* RotuloTabela();
  QLabel* RotuloCampo();

  EscritaIni tabelas_;
  std::optional<CatalogoBanco> catalogo_;
  std::unique_ptr<QLabel> rotuloTabela_, rotuloCampo_;
};

// DeclararCampo against the run's catalogue.
void DeclararCampoCorretivo(ContextoCorretivas& c, const QString& tabela, const QString& campo,
                            const QString& rotulo, const QString& descricao, const QString& tipo);
