object Qdpr_02d: TQdpr_02d
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1163
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLbl: TTextLbl
    Left = 8
    Top = 4
    Width = 450
    Height = 20
    Text.Strings = (
      '<S12;T1>Indexation of the further balancing adjustment<.>')
  end
  object AdjustmentLbl: TLabel
    Left = 8
    Top = 30
    Width = 450
    WordWrap = True
    AutoSize = False
    Height = 30
  end
  object XGrid1: TXGrid
    Tag = 1118
    Left = 8
    Top = 64
    Width = 450
    Height = 170
    ColCount = 7
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      70
      121
      60
      60
      56
      67
      60)
    Display.Strings = (
      'Date incurred|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Description of expense|0|0|40|0|F|F|0|||||-1|0|F|F|'
      'Amount|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      'Excluded amount|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      'CPI|1|1|10|0|F|F|1|F|0|99999999||-1|0|T|F|'
      'Indexation factor|1|1|10|0|F|F|3|F|0|99999999||-1|0|T|F|'
      'Indexed Amount|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|')
    OnClick = XGrid1Click
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 235
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object ReductionLbl: TLabel
    Left = 8
    Top = 262
    Width = 450
  end
  object TotalLbl: TLabel
    Left = 8
    Top = 280
    Width = 450
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 300
    Width = 450
    Height = 50
    Color = 9502719
    Text.Strings = (
      '<s1>The date on which the cost was incurred: the first row is the asset itself.'
      '<s2>What the cost was for.'
      '<s3>The amount of the cost.'
      '<s4>The part of the amount that is not indexed, such as interest.'
      '<s5>The consumer price index number of the quarter in which the cost was'
      'incurred.'
      '<s6>The index number at disposal divided by the one when the cost was'
      'incurred; never below 1.'
      '<s7>The amount less the excluded amount, times the indexation factor.')
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 1
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
