object Q22_03: TQ22_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D2 - Deductions - Work Related Travel Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 158
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter details of your allowable work related travel expenses in<.>'
      '<T1>the table below:<.>')
  end
  object XGrid1: TXGrid
    Tag = 449
    Left = 8
    Top = 56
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
      'Description'#13'(Not sent to the Corvath)|0|0|30|44901|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Claimed|1|1|8|44902|F|F|0|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 206
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object MoreLbl: TTextLbl
    Left = 8
    Top = 240
    Width = 450
    Height = 90
    Text.Strings = (
      'Travel expenses you can claim include the fares, accommodation and'
      'meals of work trips away from home overnight, and the cost of travel'
      'between workplaces. The cost of travel between home and work is'
      'usually private. Adjust each amount for any private use.')
  end
end
