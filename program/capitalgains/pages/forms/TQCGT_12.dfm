object QCGT_12: TQCGT_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 3 Cost elements'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 20
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 450
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object GroupLbl: TLabel
    Left = 8
    Top = 24
    Caption = 'Section 3 - Costs incurred in respect of this asset (cost elements )'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object XGrid1: TXGrid
    Tag = 737
    Left = 8
    Top = 46
    Width = 450
    Height = 212
    ColCount = 8
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnPicklistDropdown = XGrid1PicklistDropdown
    ColWidths = (
      270
      75
      75
      150
      97
      93
      -1
      150)
    TitleLines = 3
    Display.Strings = (
      'Cost Element|0|0|40|0|F|T|0||||10|1|10|1 - Original Purchase|1D - Purchase by instalments|2A - Incidentals re holding & acquisition|2B - Incidentals re specific CGT event|3A - Non-capital costs of ownership|3B - Balancing charges|4 - Capital expenditure - increase value|5 - Capital expenditure - maintain title|6C - Adjustments to the cost base|6R -  Adjustments to the reduced cost base|F|F|'
      'Date expense'#13'incurred|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Date paid|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Description'#13'of expense|0|0|40|0|F|F|0|||||-1|0|F|F|'
      'Amount|1|1|10|0|F|F|2|T||||-1|0|F|F|'
      'Amount to be'#13'excluded from'#13'cost base|1|1|10|0|F|F|2|F||||-1|0|F|F|'
      'Amt to be excluded'#13'from reduced'#13'cost base|1|1|10|0|T|F|2|F||||-1|0|F|F|'
      'Comments|0|0|50|0|F|F|0|||||-1|0|F|F|')
  end
  object YBLbl: TTextLbl
    Left = 8
    Top = 266
    Width = 450
    Height = 84
    Color = 9502719
    Text.Strings = (
      '<s1>Choose the cost element of this expense from the list. Enter each'
      'expense on a row of its own: the purchase price, the incidental costs of'
      'buying, holding and selling the asset, and the capital expenditure on it.'
      '<s2>Enter the date on which you incurred the expense. It must be no'
      'earlier than the date you acquired the asset, and it is used in working'
      'out the indexed cost base.'
      '<s3>Enter the date on which you paid the expense.'
      '<s4>Describe the expense, for example the name of the broker or the work'
      'done on the asset.'
      '<s5>Enter the amount of the expense. An adjustment (cost element 6C or'
      '6R) that reduces the cost base is entered as a negative amount.'
      '<s6>Enter the part of the amount that is not to be included in the cost'
      'base, for example an amount you can claim as a deduction.'
      '<s7>This amount is worked out for you.'
      '<s8>Enter any comment you wish to keep with this expense.'
      '<s9>Enter the date on which you incurred the expense. It must be no'
      'earlier than the date you acquired the asset.')
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 330
    Width = 121
    Height = 21
    TabOrder = 1
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
