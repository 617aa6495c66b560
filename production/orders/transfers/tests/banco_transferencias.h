#pragma once
// The transfers' fixture on the shipped schema: stock location 3, rights
// and modules as a fresh installation has them, two cells (10 "Corte", 20
// "Oficina Externa"), the operations 1 (start), 2 (producing) and 3 (end
// of production), and three products: 1 and 2 the sizes P and M of
// reference AAA, 3 of reference BBB.
#include <QDateTime>
#include <QRegularExpression>

#include "business/tests/banco_vendas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"

inline const QDate kDiaTransferencia(2026, 3, 10);

class TransferenciasBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(kDiaTransferencia, QTime(9, 30)); });
    CategoriaAtual = 1;
    (*modulos)->Producao = true;
    Preparar(
        "insert into categori (cod, cat, codest) values (1, 'Fábrica', 3);"
        "insert into secmer (cod, secmer, tip) values (1, 'Acabados', 0);"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
        "insert into marca (cod, mar) values (4, 'Marca Boa');"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, codmar, valven, ativo) values "
        "(1, 'AAA', 'Camisa', 'UN', 1, 'P', 4, 30, 1), (2, 'AAA', 'Camisa', 'UN', 1, 'M', 4, 30, 1), "
        "(3, 'BBB', 'Calça', 'UN', 1, 'P', 4, 50, 1);"
        "insert into cencus (cod, cencus) values (10, 'Corte'), (20, 'Oficina Externa');"
        "insert into opepro (cod, opepro, tip, codcencus, ord) values "
        "(1, 'Corte', 0, 10, 1), (2, 'Costura', 1, 20, 2), (3, 'Acabamento', 2, 10, 3)");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    CategoriaAtual = 0;
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    BancoVendas::TearDown();
  }

  // A stored transfer of the order; itens "product:quantity[@value] ...",
  // written without moving stock (as generation writes them).
  int Transferencia(int codPedPro, int sitDes, int sta = 0, int pag = 0, const QString& itens = {},
                    int codCelOri = 0, int codCelDes = 10) {
    const int cod = Contar(QStringLiteral("insert into transfer (codpedpro, dat, codetades, codcelori, codceldes, "
                                          "sitdes, sta, pag, datpag, codpag) values (%1, '2026-03-01', %2, %3, %4, "
                                          "%5, %6, %7, %8, %9) returning cod")
                               .arg(codPedPro)
                               .arg(sitDes + 1)
                               .arg(codCelOri ? QString::number(codCelOri) : QStringLiteral("null"))
                               .arg(codCelDes)
                               .arg(sitDes)
                               .arg(sta)
                               .arg(pag)
                               .arg(pag ? QStringLiteral("'2026-03-05'") : QStringLiteral("null"))
                               .arg(pag ? QStringLiteral("77") : QStringLiteral("null")));
    for (const QString& item : itens.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList partes = item.split(QRegularExpression(QStringLiteral("[:@]")));
      conexao->ExecSQL(QStringLiteral("insert into itetra (codtra, codmer, qua, val) values (%1, %2, %3, %4)")
                           .arg(cod)
                           .arg(partes[0], partes[1], partes.size() > 2 ? partes[2] : QStringLiteral("1")));
    }
    return cod;
  }
  // "product:quantity@value" of the transfer's items, by item code.
  QString Itens(int codTra) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || ':' || qua::float8 || '@' || val::float8, ' ' "
                                "order by cod), '') from itetra where codtra = %1")
                     .arg(codTra));
  }
  // "cod:sta" of the order's transfers.
  QString Status(int codPedPro) {
    return Texto(QStringLiteral("select string_agg(sta::text, ' ' order by cod) from transfer where codpedpro = %1")
                     .arg(codPedPro));
  }
  int PrimeiroItem(int codTra) { return Contar(QStringLiteral("select min(cod) from itetra where codtra = %1").arg(codTra)); }

  DialogosRoteiro dialogos;
};
