#pragma once
// The table descriptions a connection has read from the server's catalogue,
// kept so that a data set opened again costs no catalogue read.  They are
// dropped whenever the schema may have changed: a statement of this program
// that may alter it (on any connection of the process: the generation is
// shared), a reconnection, and a statement that names a table or column the
// server no longer knows (another workstation changed the schema).
#include <QString>
#include <map>
#include <memory>

struct InfoTabela;

class CacheCatalogo {
public:
  CacheCatalogo();
  // nullptr when the table was not read since the schema last changed.
  std::shared_ptr<const InfoTabela> PorOid(unsigned oid);
  std::shared_ptr<const InfoTabela> PorNome(const QString& nome);
  // Kept by its oid and, when given, by the name it was looked up by.
  void Guardar(std::shared_ptr<const InfoTabela> info, const QString& nome = {});
  void Esquecer();

  // Every cache of the process drops its descriptions before its next use.
  static void EsquemaMudou();
  // Whether a statement answered with that command status may have changed
  // what a description says or what a name stands for.
  static bool PodeMudarEsquema(const char* status, bool trouxeLinhas);

private:
  void ConferirGeracao();
  std::map<unsigned, std::shared_ptr<const InfoTabela>> porOid_;
  std::map<QString, unsigned> porNome_;
  unsigned long long geracao_ = 0;
};
