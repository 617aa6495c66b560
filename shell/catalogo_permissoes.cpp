#include "shell/catalogo_permissoes.h"

#include <QHash>
#include <QVariant>
#include <memory>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/chaves_registro.h"
#include "foundation/geral/transacao.h"
#include "shell/chaves_permissao.h"

namespace {
constexpr int TamanhoDes = 30;
constexpr int TamanhoMod = 20;
constexpr int TamanhoCad = 30;

QString SemBrancosFinais(QString s) {
  while (s.endsWith(u' ')) s.chop(1);
  return s;
}

struct Registro {
  QString cod, des, mod, valdef;
};

std::unique_ptr<Consulta> Abrir(const QString& sql) {
  auto q = std::make_unique<Consulta>();
  q->SQL << sql;
  q->Open();
  return q;
}

// The catalogue as it stands, by lower-cased key.
class Catalogo {
public:
  Catalogo() {
    auto q = Abrir(QStringLiteral("select cod, cad, des, mod, valdef from cadastro order by cod"));
    for (; !q->Eof(); q->Next()) {
      const QString chave = SemBrancosFinais(q->FieldByName("cad")->AsString()).toLower();
      if (linhas_.contains(chave)) continue;
      linhas_.insert(chave, {q->FieldByName("cod")->AsString(), SemBrancosFinais(q->FieldByName("des")->AsString()),
                             SemBrancosFinais(q->FieldByName("mod")->AsString()), q->FieldByName("valdef")->AsString()});
    }
  }

  // Writes the keys still to insert.  A first start inserts hundreds: one
  // statement for all of them; should it fail, each row goes alone, so
  // that only a faulty row is left out.
  void Descarregar() {
    if (pendentes_.empty()) return;
    std::vector<Pendente> pendentes;
    pendentes.swap(pendentes_);
    if (SobPontoSalvo([&] { InserirTodas(pendentes); })) {
      escritas_ += static_cast<int>(pendentes.size());
      return;
    }
    for (const Pendente& p : pendentes) Inserir(p);
  }

  // Inserts or corrects the key; atualizar: an existing key may have its
  // caption and area rewritten.
  void Garantir(const ChavePermissao& c, bool atualizar) {
    const QString chave = c.chave.left(TamanhoCad);
    const QString des = SemBrancosFinais(c.legenda.left(TamanhoDes));
    const QString mod = SemBrancosFinais(c.area.left(TamanhoMod));
    if (chave.isEmpty()) return;
    auto it = linhas_.find(chave.toLower());
    if (it == linhas_.end()) {
      Inserir(chave, des, mod, c.padrao);
      return;
    }
    if (!atualizar) return;
    if (it->cod.isEmpty()) {   // still to be written: the later line wins, as an update would
      if (it->des == des && (mod.isEmpty() || it->mod == mod)) return;
      CorrigirPendente(chave, des, mod);
      it->des = des;
      if (!mod.isEmpty()) it->mod = mod;
      return;
    }
    // Earlier starts wrote a right's raw key as its caption: such a row (or
    // one without a caption) takes the caption; a form the menu names takes
    // the menu's; any other text was given on purpose and stays.
    const QString novaDes = MostraChaveCrua(*it, chave) || LegendaDoMenu(chave) ? des : it->des;
    const QString novoMod = mod.isEmpty() ? it->mod : mod;
    if (novaDes == it->des && novoMod == it->mod) return;
    if (Gravar(QStringLiteral("update cadastro set des = $1, mod = $2 where cod = $3"), {novaDes, novoMod, it->cod})) {
      it->des = novaDes;
      it->mod = novoMod;
    }
  }

  const Registro* Achar(const QString& chave) {
    Descarregar();
    auto it = linhas_.find(chave.toLower());
    return it == linhas_.end() ? nullptr : &*it;
  }

  // Runs one write under a savepoint; false (and the row undone) on failure.
  bool Gravar(const QString& sql, const QVariantList& valores) {
    return SobPontoSalvo([&] { escritas_ += static_cast<int>(Conexao->ExecSQL(sql, valores)); });
  }

  int Escritas() const { return escritas_; }

private:
  // A failed statement is undone alone: the seeding's transaction goes on.
  template <class F>
  static bool SobPontoSalvo(F&& escrever) {
    Conexao->ExecSQL(QStringLiteral("savepoint semear_permissao"));
    try {
      escrever();
      Conexao->ExecSQL(QStringLiteral("release savepoint semear_permissao"));
      return true;
    } catch (const std::exception&) {
      Conexao->ExecSQL(QStringLiteral("rollback to savepoint semear_permissao"));
      Conexao->ExecSQL(QStringLiteral("release savepoint semear_permissao"));
      return false;
    }
  }

  static bool MostraChaveCrua(const Registro& r, const QString& chave) {
    return r.des.trimmed().isEmpty() || r.des.trimmed().compare(chave, Qt::CaseInsensitive) == 0;
  }

  struct Pendente {
    QString chave, des, mod, padrao;
  };

  // Known at once, so that a repeated key is not queued twice; the code
  // comes when the row is written.
  void Inserir(const QString& chave, const QString& des, const QString& mod, const QString& padrao) {
    linhas_.insert(chave.toLower(), {QString(), des, mod, padrao});
    pendentes_.push_back({chave, des, mod, padrao});
  }

  void CorrigirPendente(const QString& chave, const QString& des, const QString& mod) {
    for (Pendente& p : pendentes_)
      if (p.chave.compare(chave, Qt::CaseInsensitive) == 0) {
        p.des = des;
        if (!mod.isEmpty()) p.mod = mod;
      }
  }

  static QVariant ValorPadrao(const QString& padrao) {
    return padrao.isEmpty() ? QVariant() : QVariant(padrao.toInt());
  }

  void InserirTodas(const std::vector<Pendente>& pendentes) {
    QString sql = QStringLiteral("insert into cadastro (mod, cad, des, valdef) values ");
    QVariantList valores;
    for (const Pendente& p : pendentes) {
      const int n = static_cast<int>(valores.size());
      if (n) sql += u',';
      sql += QStringLiteral("($%1, $%2, $%3, $%4::integer)").arg(n + 1).arg(n + 2).arg(n + 3).arg(n + 4);
      valores << p.mod << p.chave << p.des << ValorPadrao(p.padrao);
    }
    Conexao->ExecSQL(sql, valores);
    LerCodigos();
  }

  // The codes of the rows just written (the grants of a company key need them).
  void LerCodigos() {
    auto q = Abrir(QStringLiteral("select cod, cad from cadastro order by cod"));
    for (; !q->Eof(); q->Next()) {
      auto it = linhas_.find(SemBrancosFinais(q->FieldByName("cad")->AsString()).toLower());
      if (it != linhas_.end() && it->cod.isEmpty()) it->cod = q->FieldByName("cod")->AsString();
    }
  }

  void Inserir(const Pendente& p) {
    const bool inseriu = SobPontoSalvo([&] {
      Consulta q;
      q.SQL << QStringLiteral("insert into cadastro (mod, cad, des, valdef)")
            << QStringLiteral("values (:mod, :cad, :des, :valdef) returning cod");
      q.SetParam(QStringLiteral("mod"), p.mod);
      q.SetParam(QStringLiteral("cad"), p.chave);
      q.SetParam(QStringLiteral("des"), p.des);
      q.SetParam(QStringLiteral("valdef"), ValorPadrao(p.padrao));
      q.Open();
      linhas_[p.chave.toLower()].cod = q.FieldByName(QStringLiteral("cod"))->AsString();
    });
    if (inseriu)
      ++escritas_;
    else
      linhas_.remove(p.chave.toLower());
  }

  QHash<QString, Registro> linhas_;
  std::vector<Pendente> pendentes_;
  int escritas_ = 0;
};

QString Texto(const Consulta& q, const char* campo) {
  return SemBrancosFinais(q.FieldByName(QString::fromLatin1(campo))->AsString()).trimmed();
}

void Detalhe(const std::function<void(const QString&)>& detalhe, const QString& texto) {
  if (detalhe) detalhe(texto);
}

// Every user without a grant row for the key gets one with the key's
// default.
void ConcederATodos(Catalogo& cat, const QString& chave) {
  const Registro* r = cat.Achar(chave);
  if (!r) return;
  cat.Gravar(QStringLiteral("insert into acesso (codusu, codcad, lib) select u.cod, $1, $2 from usuario u "
                            "where not exists (select 1 from acesso a where a.codusu = u.cod and a.codcad = $1)"),
             {r->cod.toInt(), r->valdef.isEmpty() ? QVariant() : QVariant(r->valdef.toInt())});
}

// The keys the rows of one table bring (chaves_registro.h), inserted only
// when missing; a table that does not exist gives none.
void SemearChavesDaTabela(Catalogo& cat, const QString& tabela, const std::function<void(const QString&)>& detalhe) {
  const std::vector<const ChaveDeRegistro*> definicoes = ChavesDaTabela(tabela);
  Detalhe(detalhe, QString::fromUtf8(definicoes.front()->detalheTabela));
  if (!ExisteTabela(tabela)) return;
  const bool usuarios = ExisteTabela(QStringLiteral("usuario")) && ExisteTabela(QStringLiteral("acesso"));
  auto q = Abrir(QStringLiteral("select * from ") + tabela + QStringLiteral(" order by cod"));
  const CampoDoRegistro campo = [&q](const char* c) { return Texto(*q, c); };
  for (; !q->Eof(); q->Next())
    for (const ChaveDeRegistro* d : definicoes) {
      const QString chave = ChaveDoRegistro(*d, campo);
      if (d->detalheChave) Detalhe(detalhe, QString::fromUtf8(d->detalheChave) + chave);
      cat.Garantir({QString::fromUtf8(d->area), chave, d->legenda(campo), QString::number(d->padrao)}, false);
      if (d->concederATodos && usuarios) ConcederATodos(cat, chave);
    }
}

void SemearChavesDeRegistros(Catalogo& cat, const std::function<void(const QString&)>& detalhe) {
  for (const QString& t : TabelasComChaves()) SemearChavesDaTabela(cat, t, detalhe);
}
}  // namespace

int SemearCatalogoPermissoes(const QStringList& linhas, const std::function<void(const QString&)>& detalhe) {
  TransacaoGuarda transacao;
  Catalogo cat;
  for (const QString& linha : linhas) {
    Detalhe(detalhe, QStringLiteral("Permissões do Usuário\nItem: ") + linha);
    cat.Garantir(LerLinhaPermissao(linha), true);
  }
  SemearChavesDeRegistros(cat, detalhe);
  cat.Descarregar();
  transacao.Confirmar();
  return cat.Escritas();
}
