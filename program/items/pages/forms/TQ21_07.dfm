object Q21_07: TQ21_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 137
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 50
    Text.Strings = (
      '<T1>Method 3 - One-third of actual expenses<.>'
      'Enter each car for which you claim by this method, with its expenses,'
      'its odometer readings and the days you owned or leased it.')
  end
  object XGrid1: TXGrid
    Tag = 558
    Left = 8
    Top = 64
    Width = 450
    Height = 150
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyUp = XGrid1KeyUp
    OnMouseUp = XGrid1MouseUp
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      152
      59
      61
      54
      54
      45)
    TitleLines = 2
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Business'#13'KMs|1|1|6|0|F|F|0|F|0|0||-1|0|F|F|'
      'Total'#13'Expense|1|1|6|0|F|F|0|F|0|0||-1|0|F|F|'
      'Start'#13'Odom|1|1|6|0|F|F|0|F|0|0||-1|0|F|F|'
      'End'#13'Odom|1|1|6|0|F|F|0|F|0|0||-1|0|F|F|'
      'No.'#13'Days|1|1|3|0|F|F|0|F|0|365||-1|0|F|F|')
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
      '<s2>Enter the kilometres you travelled in the car for work. They cannot'
      'be more than the odometer readings show.'
      '<s3>Enter the total running expenses of the car for the year: fuel, oil,'
      'repairs, registration, insurance, interest and depreciation.'
      '<s4>Enter the odometer reading at the start of the year, or when you'
      'first had the car.'
      '<s5>Enter the odometer reading at the end of the year, or when you last'
      'had the car.'
      '<s6>Enter the number of days in the year on which you owned or leased'
      'the car.')
  end
end
