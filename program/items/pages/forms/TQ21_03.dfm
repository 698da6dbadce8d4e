object Q21_03: TQ21_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 265
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 50
    Text.Strings = (
      '<T1>Method 1 - Cents per kilometre<.>'
      'Enter each car for which you claim by this method. You can claim for'
      'up to 5,000 business kilometres a car, at a rate set by the engine.')
  end
  object XGrid1: TXGrid
    Tag = 554
    Left = 8
    Top = 64
    Width = 450
    Height = 150
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyPress = XGrid1KeyPress
    OnKeyUp = XGrid1KeyUp
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      190
      80
      70
      90)
    TitleLines = 2
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Business'#13'KMs|1|1|4|0|F|F|0|F|0|5000||-1|0|F|F|'
      'Engine'#13'Type|0|0|1|0|F|F|1|O,R||||-1|0|F|F|'
      'Engine Capacity|1|1|1|0|F|F|0|F|1|3||-1|0|F|F|')
  end
  object WorkedOutLbl: TLabel
    Left = 8
    Top = 222
    Width = 330
    Height = 16
    Caption = 'Morvane has worked out your claim by this method to be:'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ClaimLbl: TLabel
    Left = 344
    Top = 222
    Width = 114
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 248
    Width = 450
    Height = 80
    Color = 9502719
    Text.Strings = (
      '<s1>Describe the car, for example its make and registration number. The'
      'description is not sent to the Corvath.'
      '<s2>Enter the kilometres you travelled in the car for work. Morvane'
      'counts at most 5,000 kilometres for each car.'
      '<s3>Enter O for an ordinary (piston) engine or R for a rotary engine.'
      '<s4>Enter 1 for an ordinary engine of up to 1600cc or a rotary engine of'
      'up to 800cc; 2 for 1601cc to 2600cc ordinary or 801cc to 1300cc'
      'rotary; 3 for 2601cc and over ordinary or 1301cc and over rotary.')
  end
end
