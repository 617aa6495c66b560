#pragma once
// The stock count's fixture on the shipped schema: company 1 on stock
// location 3, products in sections and sub-sections with variants, stock
// that the recount finds again, a fixed clock and a counted reading sound.
#include <QDateTime>

#include "business/tests/banco_vendas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "inventory/counts/balanco.h"

inline const QDate kDia(2026, 3, 10);

// Company 1 on stock location 3 (the recount counts the documents of the
// location's companies).  The stock comes from an entry document, so the
// recount before a conclusion finds it again: CAM P (1) 10, CAM G (2) 5,
// BLU (3, inactive) 4; CAL (4, inactive, section 2) has no stock row;
// SAI (12) and LEN (99, whose internal code is also its alternative code)
// none.  Product 1 sells at 20 in the default table 1.
class BalancoBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(kDia, QTime(9, 30)); });
    sinalAnterior_ = DefinirSinalLeitura([this] { ++sinais; });
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    CategoriaAtual = 1;
    TabelaPrecoPadrao = 1;
    EmpresaEscolhidaAoEntrar = false;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into categori (cod, cat, codest) values (1, 'Loja', 3), (2, 'Filial', 3);"
        "insert into secmer (cod, secmer) values (1, 'Camisaria'), (2, 'Calçados'), (3, 'Acessórios');"
        "insert into subsecmer (cod, subsecmer) values (1, 'Manga curta'), (2, 'Manga longa');"
        "insert into mercador (cod, codbar, mer, codtam, codpad, codsecmer, codsubsecmer, ativo) values "
        "(1, 'CAM', 'Camisa', 'P', '01', 1, 1, 1), (2, 'CAM', 'Camisa', 'G', '01', 1, 2, 1), "
        "(3, 'BLU', 'Blusa', '', '', 3, 1, 0), (4, 'CAL', 'Calça', '', '', 2, 1, 0), "
        "(12, 'SAI', 'Saia', '', '', 1, 1, null), (99, 'LEN', 'Lenço', '', '', 3, 1, 1);"
        "insert into mercodbar (codbar, codmer) values ('789001', 3), ('000099', 99);"
        "insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 20);"
        "insert into difest (cod, dat, entsai, codcat) values (900, '2026-03-01', 'E', 1);"
        "insert into itedifes (coddifest, codmer, qua) values (900, 1, 10), (900, 2, 5), (900, 3, 4);"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 1, 10, 10), (3, 2, 5, 5), (3, 3, 4, 4)");
  }
  void TearDown() override {
    DefinirSinalLeitura(sinalAnterior_);
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = false;
    CategoriaAtual = 0;
    TabelaPrecoPadrao = 0;
    EmpresaEscolhidaAoEntrar = false;
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }
  void Hoje(const QDate& d) {
    Relogio::DefinirAgora([d] { return QDateTime(d, QTime(9, 30)); });
  }
  LeituraBalanco Ler(int codBal, const QString& codigo, int qua = 1, const QString& setor = {}) {
    return InserirItem(codBal, FiltroBalanco::Lido(), setor, codigo, Decimal::DeBruto(qua * Decimal::Escala), kDia,
                       QTime(9, 31));
  }
  // "product:qty@estAntBal=val" of the count documents' items of a direction.
  QString ItensDocumento(const QString& entSai, int codBal) {
    return Texto(QStringLiteral("select coalesce(string_agg(i.codmer || ':' || i.qua::float8 || '@' || "
                                "i.estantbal::float8 || '=' || coalesce(i.val::float8::text, ''), ' ' order by "
                                "i.codmer), '') from itedifes i join difest d on d.cod = i.coddifest where "
                                "d.oribal = 1 and d.entsai = '%1' and d.codbal = %2")
                     .arg(entSai)
                     .arg(codBal));
  }
  int sinais = 0;

private:
  SinalLeitura sinalAnterior_;
  decltype(Pg) pgAnterior_;
};
