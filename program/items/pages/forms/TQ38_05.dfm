object Q38_05: TQ38_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 835
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 45
    Text.Strings = (
      '<S12;T1>Dependent children or students<.>'
      '<T1>Complete the following table for each of your dependent children or<.>'
      '<T1>students:<.>')
  end
  object XGrid1: TXGrid
    Tag = 492
    Left = 8
    Top = 57
    Width = 450
    Height = 190
    ColCount = 7
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnClick = XGrid1Click
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      150
      40
      60
      55
      45
      80
      -1)
    Display.Strings = (
      'Name of Dependant'#13'(not sent to Corvath)|0|0|30|1660|F|F|0|||||-1|0|F|F|'
      'Age|1|1|8|1661|F|F|0|F||||-1|0|F|F|'
      'SNI|1|1|8|1662|F|F|0|F||||-1|0|F|F|'
      'Student|0|0|1|1663|F|T|1|Y,N|||2|1|2|Y|N|F|F|'
      'Days|1|1|3|1664|F|F|0|F|1|365||-1|0|F|F|'
      'Notional Tax Offset|1|1|30|0|T|F|0|F||||-1|0|F|F|'
      'MaxRebate|1|1|8|0|T|F|0|F||||-1|0|F|F|')
  end
  object YellowLbl: TTextLbl
    Left = 8
    Top = 255
    Width = 450
    Height = 90
    Text.Strings = (
      '<s1>Enter the name of each dependent child or student. The name is'
      'not sent to the Corvath.'
      '<s2>Enter the child''s or student''s age.'
      '<s3>Enter the separate net income (SNI) of the child or student for'
      'the time you maintained them.'
      '<s4>Enter Y for a student, N for a child who is not a student.'
      '<s5>Enter the number of days you maintained the child or student.')
  end
end
