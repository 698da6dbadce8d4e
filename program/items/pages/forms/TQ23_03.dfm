object Q23_03: TQ23_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D3 - Deductions - Work Related Uniform or Clothing Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 159
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 36
    Text.Strings = (
      '<T1>Select the item that best describes the majority of the clothing<.>'
      '<T1>for which you are claiming:<.>')
  end
  object OccupationRadio: TRadioButton
    Left = 8
    Top = 48
    Width = 220
    Height = 17
    Caption = ' Occupation specific clothing'
    TabOrder = 1
  end
  object ProtectiveRadio: TRadioButton
    Left = 233
    Top = 48
    Width = 220
    Height = 17
    Caption = ' Protective clothing'
    TabOrder = 2
  end
  object CompulsoryRadio: TRadioButton
    Left = 8
    Top = 70
    Width = 220
    Height = 17
    Caption = ' Compulsory work uniform'
    TabOrder = 3
  end
  object NonCompulsoryRadio: TRadioButton
    Left = 233
    Top = 70
    Width = 220
    Height = 17
    Caption = ' Non-compulsory work uniform'
    TabOrder = 4
  end
  object XGrid1: TXGrid
    Tag = 450
    Left = 8
    Top = 100
    Width = 450
    Height = 150
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      300
      130)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|45001|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Claimed|1|1|8|45002|F|F|0|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 250
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
