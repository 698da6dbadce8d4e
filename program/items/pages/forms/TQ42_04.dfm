object Q42_04: TQ42_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T8 - Tax Offsets - Parent, Spouse''s Parent or Invalid Relative'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 117
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Your share of the maintenance<.>'
      ''
      '<T1>Enter the percentage of your contribution to the maintenance of each<.>'
      '<T1>dependant:<.>')
  end
  object XGrid1: TXGrid
    Tag = 481
    Left = 8
    Top = 110
    Width = 450
    Height = 190
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnEnter = XGrid1Enter
    OnKeyUp = XGrid1KeyUp
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      250
      90
      90)
    Display.Strings = (
      'Name of Dependant'#13'(Not sent to the Corvath)|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Yours|1|1|3|1791|F|F|0|F|0|100||-1|0|F|F|'
      'Others|1|1|3|0|T|F|0|F|0|100||-1|0|F|F|')
  end
end
