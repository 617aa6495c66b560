#pragma once
// The configuration file as the loader reaches it: the profile-file
// stand-in, one key at a time, every write on disk at once.  Private to the
// loader's files.
#include <QString>

#include "foundation/ini/perfil.h"

namespace configuracao {

inline const QString Geral = QStringLiteral("geral");
inline const QString Descricoes = QStringLiteral("descricoes");
inline const QString Falta = QStringLiteral("-1");

class Arquivo {
public:
  // The file holds the mail accounts' passwords: never readable by others.
  explicit Arquivo(const QString& caminho) : perfil_(caminho, ModoArquivo::Restrito) {}

  QString Ler(const QString& secao, const QString& chave, const QString& padrao = Falta) const {
    return perfil_.ReadString(secao, chave, padrao);
  }
  // Missing: absent, or holding the text "-1".
  bool Faltando(const QString& secao, const QString& chave) const { return Ler(secao, chave) == Falta; }
  void Gravar(const QString& secao, const QString& chave, const QString& valor) {
    perfil_.WriteString(secao, chave, valor);
  }
  void Apagar(const QString& secao, const QString& chave) { perfil_.DeleteKey(secao, chave); }

  // Writes the option's default and its descriptor.
  void Criar(const QString& chave, const QString& padrao, const QString& descricao) {
    Gravar(Geral, chave, padrao);
    Gravar(Descricoes, chave, descricao);
  }

private:
  TPerfil perfil_;
};

// Finishes the move of an installation to another folder (DirOri/DirDes).
void ConcluirMudancaInstalacao(Arquivo& config);

}  // namespace configuracao
