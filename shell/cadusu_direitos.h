#pragma once
// The grants of the user register: rows of `acesso` (codusu, codcad, lib)
// over the catalogue `cadastro` (cod, cad, des, mod, valdef), written at
// once as the rights are viewed and toggled.  A changed grant is logged
// ("Usuário" / user code / "Permissão" / catalogue code / previous lib)
// in the same transaction as the change.
#include <QString>
#include <optional>
#include <vector>

// One right of the catalogue.
struct DireitoCatalogo {
  int cod = 0;
  QString cad;
  QString des;
  QString mod;
  int valdef = 0;
};

// The catalogue in the order of `cad`.
std::vector<DireitoCatalogo> LerCatalogo();
// The catalogue rows of the form key: `cad` (upper case) holds chave + "."
// or is chave itself; none for an empty key.
std::vector<DireitoCatalogo> DireitosDoFormulario(const QString& chave);

// The user's lib for the right; empty when he has no grant row.
std::optional<int> LerConcessao(int codUsuario, int codCadastro);
// Whether the user holds the right: his grant's lib = 1, else the default.
bool UsuarioTemDireito(int codUsuario, const DireitoCatalogo& direito);

// The grants of the user for every given right, writing the missing ones
// with the right's default first (one transaction): viewing a form's rights
// writes its defaults.  Same order as direitos; true = lib 1.
std::vector<bool> ConcessoesComPadroes(int codUsuario, const std::vector<DireitoCatalogo>& direitos);

// Sets the user's grant of the right to lib 1/0.  Without a grant row: does
// nothing unless inserirSeFaltar.  Logs when lib changed (obs: the name of
// the user toggled in the users list, or empty).  True when it changed.
bool GravarConcessao(int codUsuario, int codCadastro, bool liberado, bool inserirSeFaltar, const QString& obs);

// Gives destino the rights of origem (origem's grant lib = 1, else the
// catalogue default), every catalogue row, one transaction.
void ImportarDireitos(int origem, int destino);
// Copies origem's shortcuts of \ini\Atalhos.ini to destino: the keys of
// "atalhos.<origem>" (empty values) and every "atalhos.<origem>.<caption>"
// section with its values.  Nothing when origem has none.
void ImportarAtalhos(int origem, int destino);

// Whether a user of this code exists.
bool UsuarioExiste(int cod);
// Whether a user other than codAtual (0: none, a new record) has this login
// (compared exactly).
bool LoginEmUso(const QString& login, int codAtual);
