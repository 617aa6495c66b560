#pragma once
// The lines of an INI file in file order, each with the section it belongs
// to, and an index that finds a key or a section header without a scan:
// folded section name -> folded key -> its lines in file order (the first one
// answers).  Section and key names compare without regard to case.  TIni and
// TPerfil keep their own rules on top of it (where a new key goes, comments,
// blanks around names).
#include <QHash>
#include <QString>
#include <QStringList>
#include <list>
#include <vector>

struct LinhaIni {
  enum class Tipo { Cabecalho, Chave, Comentario, Outra };
  QString secao;   // the section, as the header (or the writer of the line) spelled it
  QString texto;   // the line as it stands in the file
  Tipo tipo = Tipo::Outra;

  QString Chave(bool aparar) const;   // text before the first "="
  QString Valor() const;              // text after the first "="
};

class ArmazemIni {
public:
  using Pos = std::list<LinhaIni>::const_iterator;

  // aparar: blanks around a key name do not count (the profile-file way).
  explicit ArmazemIni(bool aparar);

  // A header is a line that begins with "[" and whose first "]" is its last
  // character; lines before the first header belong to the section "".
  static bool EhCabecalho(const QString& linha);
  static QString NomeSecao(const QString& cabecalho);

  void Carregar(const QStringList& linhas);
  QStringList Linhas() const;
  bool Vazio() const { return linhas_.empty(); }

  Pos Inicio() const { return linhas_.cbegin(); }
  Pos Fim() const { return linhas_.cend(); }
  Pos Procurar(const QString& secao, const QString& chave) const;   // first line of the key
  Pos Cabecalho(const QString& secao) const;                        // first header of the section
  std::vector<Pos> Cabecalhos(const QString& secao) const;          // every header, file order
  // The line after the block that begins at the header: the next header or Fim().
  Pos FimDoBloco(Pos cabecalho) const;
  static bool MesmaSecao(const QString& a, const QString& b);

  Pos Inserir(Pos antes, const QString& secao, const QString& texto);
  void Substituir(Pos p, const QString& secao, const QString& texto);
  void Apagar(Pos p);
  void ApagarSecao(const QString& secao);   // every line of every block of it
  // Headers and lines of the section, and every key equal to the old name in
  // any section, take the new name; values stay.
  void RenomearSecao(const QString& atual, const QString& nova);

private:
  using Indice = QHash<QString, QHash<QString, std::vector<Pos>>>;
  static QString Dobrar(const QString& s) { return s.toCaseFolded(); }
  std::vector<Pos>* Entrada(Pos p, bool criar);
  void Indexar(Pos p);
  void Desindexar(Pos p);
  void Reindexar();

  bool aparar_;
  std::list<LinhaIni> linhas_;
  Indice chaves_;                                  // key lines
  QHash<QString, std::vector<Pos>> cabecalhos_;    // header lines
};
