object Q21_02: TQ21_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 15
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TLabel
    Left = 8
    Top = 8
    Width = 450
    Height = 16
    Caption = 'Which of the following methods do you want to use:'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Method1Btn: TColorButton
    Tag = 1
    Left = 8
    Top = 40
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you want to use this method, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 1
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object Method1Lbl: TLabel
    Left = 42
    Top = 40
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'Cents per kilometre: up to 5,000 business kilometres for each car, at a rate set by the size of its engine'
    WordWrap = True
  end
  object Method2Btn: TColorButton
    Tag = 2
    Left = 8
    Top = 90
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you want to use this method, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 2
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object Method2Lbl: TLabel
    Left = 42
    Top = 90
    Width = 416
    Height = 40
    AutoSize = False
    Caption = '12% of original value: for a car you used for more than 5,000 business kilometres in the year'
    WordWrap = True
  end
  object Method3Btn: TColorButton
    Tag = 3
    Left = 8
    Top = 140
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you want to use this method, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 3
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object Method3Lbl: TLabel
    Left = 42
    Top = 140
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'One-third of actual expenses: for a car you used for more than 5,000 business kilometres in the year'
    WordWrap = True
  end
  object Method4Btn: TColorButton
    Tag = 4
    Left = 8
    Top = 190
    Width = 25
    Height = 25
    Hint = 'Click on the button to change it to Y if you want to use this method, or back to N if you do not.'
    AllowAllUp = True
    GroupIndex = 4
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = SpeedButtonClick
  end
  object Method4Lbl: TLabel
    Left = 42
    Top = 190
    Width = 416
    Height = 40
    AutoSize = False
    Caption = 'Logbook: the business use percentage of your car expenses, as shown by a logbook you kept'
    WordWrap = True
  end
  object NoteLbl: TLabel
    Left = 8
    Top = 250
    Width = 450
    Height = 60
    AutoSize = False
    Caption = 'You may choose more than one method, for example one for each car. Morvane works out the claim of each method you choose and adds the claims together.'
    WordWrap = True
  end
end
